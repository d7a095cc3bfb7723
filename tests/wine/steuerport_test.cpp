// SPDX-License-Identifier: GPL-3.0-or-later
// The control port's core on Winsock, under Wine: its tests
// (tests/steuerport) in the Windows test program, on Wine's loopback.

#include <gtest/gtest.h>

#include <string>

#include "wine_lauf.h"

namespace {

TEST(WindowsTestprogramm, ControlPortTestsPassUnderWine) {
  alleBestanden(windowsTestsLaufen("Steuerport*"), 10);
}

}  // namespace
