// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "tuning/abstimmung.h"

// What the radio model needs of the program behind it: the dial and the
// generator.
class Funkgeraet {
 public:
  virtual std::int32_t frequenz() const = 0;           // the dial frequency, Hz
  virtual Frequenzbereich bereich() const = 0;         // what frequenzSetzen takes now
  // Tunes to hz, which lies within bereich(): dial text, VFO text, message.
  virtual void frequenzSetzen(std::int32_t hz) = 0;
  // Puts the generator on hz (within bereich()) with the band's IF while the
  // dial stays: the transmit frequency of a split, and back to the dial.
  virtual void generatorSetzen(std::int32_t hz) = 0;

 protected:
  ~Funkgeraet() = default;
};
