// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// The Windows test program under Wine, in the prefix the test run made
// (praefix.sh). Wine's own messages go to wine-stderr.log beside the prefix.

struct WineLauf {
  int status = -1;      // the program's exit code; -1 when it did not end by itself
  std::string ausgabe;  // its standard output: GoogleTest's report
};

// Runs the tests of the Windows test program that filter selects (GoogleTest
// syntax), with the variables of umgebung ("NAME=value") added to the
// environment.
WineLauf windowsTestsLaufen(const std::string& filter,
                            const std::vector<std::string>& umgebung = {});

// True when the run ended well and GoogleTest reports the test as passed.
bool bestanden(const WineLauf& lauf, const std::string& test);

// Points the link behind COM<nummer> (1..4) at pfad.
void comVerweisen(int nummer, const std::string& pfad);

// The Windows name of a Linux path, through Wine's drive Z:.
std::string windowsPfad(const std::string& pfad);
