// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A pseudo-terminal pair standing in for one serial port: the program opens
// the slave, the test reads the master.
class PtyPaar {
 public:
  PtyPaar();
  ~PtyPaar();
  PtyPaar(const PtyPaar&) = delete;
  PtyPaar& operator=(const PtyPaar&) = delete;

  const std::string& slavePfad() const { return slavePfad_; }
  int master() const { return master_; }
  // The test's own descriptor of the slave, open for the pair's life.
  int slave() const { return slave_; }
  // The line speed the program set on the slave, in bit/s.
  int geschwindigkeit() const;
  // Closing the master hangs the slave up, as pulling a USB adapter does.
  void masterSchliessen();

  // Up to anzahl bytes, waiting at most frist for them.
  std::vector<std::uint8_t> lesen(std::size_t anzahl,
                                  std::chrono::milliseconds frist = std::chrono::seconds(10));
  // Everything that arrives within frist.
  std::vector<std::uint8_t> alles(std::chrono::milliseconds frist = std::chrono::milliseconds(300));

 private:
  int master_ = -1;
  int slave_ = -1;
  std::string slavePfad_;
};

// A temporary folder, removed with everything in it.
class TempOrdner {
 public:
  TempOrdner();
  // One under /tmp with mode 0755, whatever TMPDIR says, for what a test runs
  // as another user: that user may reach neither TMPDIR nor the build tree
  // (a checkout in a home of mode 0700).
  struct FuerAlle {};
  explicit TempOrdner(FuerAlle);
  ~TempOrdner();
  TempOrdner(const TempOrdner&) = delete;
  TempOrdner& operator=(const TempOrdner&) = delete;

  const std::filesystem::path& pfad() const { return pfad_; }

 private:
  std::filesystem::path pfad_;
};

// The real vfo binary, started in a private mount namespace where the four
// pty slaves stand in for /dev/ttyS0../dev/ttyS3, in the given working folder.
class VfoLauf {
 public:
  struct Optionen {
    // The first four by position; the rest are set by name where a test needs them.
    Optionen(std::string display = {}, std::filesystem::path arbeitsordner = {},
             std::vector<std::string> vorbereitung = {}, std::vector<std::string> argumente = {})
        : display(std::move(display)),
          arbeitsordner(std::move(arbeitsordner)),
          vorbereitung(std::move(vorbereitung)),
          argumente(std::move(argumente)) {}

    std::string display;                    // X display; empty: offscreen
    std::filesystem::path arbeitsordner;
    std::vector<std::string> vorbereitung;  // shell lines run in the namespace first
    std::vector<std::string> argumente;     // the program's command line after its name
    bool ohneAnzeige = false;               // DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM unset
    // The program's XDG_CONFIG_HOME; empty: a folder that does not exist, so
    // no mapping of the user running the tests reaches the program; nullopt:
    // whatever the test's own environment says.
    std::optional<std::filesystem::path> konfiguration = std::filesystem::path();
    std::filesystem::path ausgabe;          // its standard output; empty: the test's
    std::filesystem::path fehlerausgabe;    // its standard error; empty: the test's
  };

  VfoLauf(std::array<PtyPaar, 4>& ports, const Optionen& optionen);
  ~VfoLauf();
  VfoLauf(const VfoLauf&) = delete;
  VfoLauf& operator=(const VfoLauf&) = delete;

  pid_t pid() const { return pid_; }
  // The exit code once the program has ended, nullopt if it still runs after frist.
  std::optional<int> ende(std::chrono::milliseconds frist = std::chrono::seconds(10));
  // Kills the program; returns its peak resident memory in KiB.
  long toeten();
  // Runs a shell line in the program's mount namespace while it runs, as the
  // vorbereitung lines run before it; returns the line's exit status.
  int imNamensraum(const std::string& zeile) const;

 private:
  pid_t pid_ = -1;
  bool beendet_ = false;
};

std::filesystem::path vfoProgramm();
std::vector<std::uint8_t> dateiInhalt(const std::filesystem::path& pfad);
void dateiSchreiben(const std::filesystem::path& pfad, const std::string& inhalt);
