// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The Windows test program under Wine, in the prefix the test run made
// (praefix.sh). Wine's own messages go to wine-stderr.log beside the prefix.
// Every program runs on the run's Xvfb, where the session of the prefix
// shows its windows.

struct WineLauf {
  int status = -1;      // the program's exit code; -1 when it did not end by itself
  std::string ausgabe;  // its standard output: GoogleTest's report
};

// A Windows program started under Wine in that prefix, from the folder
// ordner, with the variables of umgebung ("NAME=value") added to the
// environment. Its standard output is kept; its standard error goes to
// fehlerDatei, or with Wine's own messages to wine-stderr.log.
class WineProgramm {
 public:
  WineProgramm(const std::vector<std::string>& argumente, const std::string& ordner,
               const std::vector<std::string>& umgebung = {}, const std::string& fehlerDatei = {});
  ~WineProgramm();  // kills it when it is still running
  WineProgramm(const WineProgramm&) = delete;
  WineProgramm& operator=(const WineProgramm&) = delete;

  pid_t pid() const { return pid_; }
  // Waits up to frist for its end: the exit code, or nothing when it is
  // still running (or ended by a signal).
  std::optional<int> ende(std::chrono::milliseconds frist);
  // Its standard output so far.
  std::string ausgabe() const;

 private:
  pid_t pid_ = -1;
  int ausgabe_ = -1;
  bool beendet_ = false;
  std::optional<int> status_;
};

// Starts a Windows program as WineProgramm does, from the current folder,
// and waits up to frist for its end, or until bis() holds while it runs. Only
// for a program that always prints something (GoogleTest does before its
// first test): now and then wine64 ends at once with an error and prints
// nothing, having started no program. Such a run is started again, three
// tries in all; after the last the test fails and says so. A run that printed
// anything stays as it is, failed or not.
std::unique_ptr<WineProgramm> beharrlichStarten(const std::vector<std::string>& argumente,
                                                const std::vector<std::string>& umgebung,
                                                std::chrono::milliseconds frist,
                                                const std::function<bool()>& bis = {});

// Runs the tests of the Windows test program that filter selects (GoogleTest
// syntax), with the variables of umgebung ("NAME=value") added to the
// environment; started as beharrlichStarten does.
WineLauf windowsTestsLaufen(const std::string& filter,
                            const std::vector<std::string>& umgebung = {});

// Checks that the run ended well and GoogleTest passed more than mehrAls
// tests, none failed and none skipped.
void alleBestanden(const WineLauf& lauf, int mehrAls);

// True when the run ended well and GoogleTest reports the test as passed.
bool bestanden(const WineLauf& lauf, const std::string& test);

// Points the link behind COM<nummer> (1..256) at pfad: COM1..COM4 through
// the prefix's registry (praefix.sh), any other through Wine's own link in
// dosdevices, which this makes.
void comVerweisen(int nummer, const std::string& pfad);
// Takes the link behind COM<nummer> away: the port leads nowhere.
void comEntfernen(int nummer);

// The roaming AppData folder of the prefix's user as a Linux path: %APPDATA%.
std::string appData();

// The run's X display (":N"), where Wine's windows appear.
std::string wineAnzeige();

// The prefix's drive C: as a Linux path.
std::string laufwerkC();

// The Windows name of a Linux path, through Wine's drive Z:.
std::string windowsPfad(const std::string& pfad);
