// SPDX-License-Identifier: GPL-3.0-or-later
// The control port's core on Winsock, under Wine: its tests
// (tests/steuerport) in the Windows test program, on Wine's loopback.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "wine_lauf.h"

namespace {

TEST(WindowsTestprogramm, ControlPortTestsPassUnderWine) {
  const WineLauf lauf = windowsTestsLaufen("Steuerport*");
  std::smatch treffer;
  const std::regex bestanden(R"(\[  PASSED  \] (\d+) tests?\.)");
  ASSERT_TRUE(std::regex_search(lauf.ausgabe, treffer, bestanden)) << lauf.ausgabe;
  EXPECT_GT(std::stoi(treffer[1]), 10);
  EXPECT_EQ(lauf.status, 0) << lauf.ausgabe;
  EXPECT_EQ(lauf.ausgabe.find("[  FAILED  ]"), std::string::npos) << lauf.ausgabe;
  EXPECT_EQ(lauf.ausgabe.find("[  SKIPPED ]"), std::string::npos) << lauf.ausgabe;
}

}  // namespace
