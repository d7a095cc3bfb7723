// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "tuning/abstimmung.h"

// What the control port needs of the program behind it.
class Funkgeraet {
 public:
  virtual std::int32_t frequenz() const = 0;           // the dial frequency, Hz
  virtual Frequenzbereich bereich() const = 0;         // the dial's range as things stand
  // Whether frequenzSetzen takes hz; a rig whose range follows the frequency
  // (a band switch) says so here.
  virtual bool nimmt(std::int32_t hz) const { return bereich().enthaelt(hz); }
  // Tunes to hz, which nimmt: dial text, VFO text, message.
  virtual void frequenzSetzen(std::int32_t hz) = 0;

 protected:
  ~Funkgeraet() = default;
};
