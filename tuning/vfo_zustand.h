// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

// The tuning values the commands work on. The tuning commands (Abstimmung)
// own the one the program uses; start-up fills it from "vfo.cfg" or the
// built-in defaults.
struct VfoZustand {
  std::int32_t Frequenz = 0;               // dial frequency, Hz
  std::int32_t Schrittweite = 0;           // step of Up and Down, Hz
  std::int32_t Zwischenfrequenz = 0;       // IF, Hz
  std::int32_t Endfrequenz = 0;            // highest VFO frequency sent, Hz
  std::int32_t Taktfrequenz = 0;           // DDS reference clock, Hz
  std::array<std::int32_t, 9> Bandfrequenz{};  // band presets, by band index
  bool ZfAddieren = false;                 // IF added (true) or subtracted
  std::int32_t ZfAddition = 0;             // bit b set: IF added on band b
};
