// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

#include "tuning/vfo_zustand.h"

// The values that fit the program to the generator board and the receiver:
// the reference clock, the highest VFO frequency sent, the IF with its sign
// per band (bit b of zfAddition: added on band b; bits above the bands are
// kept as they are) and the band presets.
struct Generatorwerte {
  std::int32_t takt = 0;
  std::int32_t endfrequenz = 0;
  std::int32_t zwischenfrequenz = 0;
  std::array<std::int32_t, 9> bandfrequenz{};
  std::int32_t zfAddition = 0;

  bool operator==(const Generatorwerte&) const = default;
};

inline Generatorwerte generatorwerte(const VfoZustand& z) {
  return {z.Taktfrequenz, z.Endfrequenz, z.Zwischenfrequenz, z.Bandfrequenz, z.ZfAddition};
}
