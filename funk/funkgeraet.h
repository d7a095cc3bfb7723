// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "tuning/abstimmung.h"

// What the radio model needs of the program behind it: the dial and the
// generator.
class Funkgeraet {
 public:
  virtual std::int32_t frequenz() const = 0;           // the dial frequency, Hz
  virtual Frequenzbereich bereich() const = 0;         // the dial's range as things stand
  // Whether frequenzSetzen takes hz; a rig whose range follows the frequency
  // (a band switch) says so here.
  virtual bool nimmt(std::int32_t hz) const { return bereich().enthaelt(hz); }
  // Tunes to hz, which nimmt: dial text, VFO text, message.
  virtual void frequenzSetzen(std::int32_t hz) = 0;
  // Puts the generator on hz, which nimmt, with the IF of the band that holds
  // it, while the dial and the band item stay: a split's transmit frequency.
  virtual void sendefrequenzSetzen(std::int32_t hz) = 0;
  // The generator back on the dial, as the window has it.
  virtual void skalaAusgeben() = 0;

 protected:
  ~Funkgeraet() = default;
};
