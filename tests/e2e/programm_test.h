// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "vfo_lauf.h"
#include "x_anzeige.h"

// What every test of the real program starts from: its own X server, an
// empty working folder and four ptys as COM1..COM4.
class ProgrammTest : public ::testing::Test {
 protected:
  VfoLauf::Optionen optionen() { return {xvfb.display(), ordner.pfad(), {}, {}}; }
  std::filesystem::path cfg() const { return ordner.pfad() / "vfo.cfg"; }

  Xvfb xvfb;
  XAnzeige x{xvfb.display()};
  TempOrdner ordner;
  std::array<PtyPaar, 4> ports;
};

// The fixed start of the window title; port digit and speed follow.
inline const std::string kTitel = "VFO (QWIRP)    COM ";
