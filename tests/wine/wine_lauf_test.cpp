// SPDX-License-Identifier: GPL-3.0-or-later
// The harness starts a Windows program again when Wine did not start it: a
// run that ended with an error and printed nothing. cmd.exe of the prefix
// stands in for the program; each of its runs adds a line to a file, which
// so counts the starts.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <ostream>
#include <string>

#include "../settings/testordner.h"
#include "wine_lauf.h"

namespace {

struct Startfall {
  const char* name;
  const char* befehl;  // for cmd /c: %ZAEHLER% is the file that counts the runs
  int starts;
  bool gemeldet;  // the test fails, saying that Wine did not start the program
  friend void PrintTo(const Startfall& f, std::ostream* os) { *os << f.name; }
};

const Startfall kStartfaelle[] = {
    {"SilentFailureEveryTime", "echo x>>%ZAEHLER% & exit 3", 3, true},
    {"SilentFailureOnceThenRuns",
     "if exist %ZAEHLER% (echo x>>%ZAEHLER%) else (echo x>%ZAEHLER% & exit 3)", 2, false},
    {"FailureThatPrints", "echo x>>%ZAEHLER% & echo kaputt & exit 3", 1, false},
    {"SilentSuccess", "echo x>>%ZAEHLER%", 1, false},
};

class WineStart : public ::testing::TestWithParam<Startfall> {};

TEST_P(WineStart, OnlyASilentFailureIsStartedAgain) {
  using namespace std::chrono_literals;
  const Startfall& f = GetParam();
  Testordner ordner;
  const auto zaehler = ordner.pfad() / "zaehler";
  ::testing::TestPartResultArray fehler;
  std::unique_ptr<WineProgramm> programm;
  {
    const ::testing::ScopedFakeTestPartResultReporter abfangen(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &fehler);
    programm = beharrlichStarten({"cmd", "/c", f.befehl},
                                 {"ZAEHLER=" + windowsPfad(zaehler.string())}, 60s);
  }
  const std::string laeufe = dateiLesen(zaehler);
  EXPECT_EQ(std::count(laeufe.begin(), laeufe.end(), '\n'), f.starts);
  // The last run is handed back as it ended.
  EXPECT_TRUE(programm->ende(0ms).has_value());
  ASSERT_EQ(fehler.size(), f.gemeldet ? 1 : 0);
  if (f.gemeldet) {
    const std::string meldung = fehler.GetTestPartResult(0).message();
    EXPECT_NE(meldung.find("Wine did not start cmd: wine64 ended with exit code 3"),
              std::string::npos)
        << meldung;
  }
}

INSTANTIATE_TEST_SUITE_P(Faelle, WineStart, ::testing::ValuesIn(kStartfaelle),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
