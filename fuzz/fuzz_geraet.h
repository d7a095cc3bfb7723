// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "funk/funkgeraet.h"
#include "pruefen.h"

// The window behind the radio model for the protocol targets: a dial from 9
// to 44 MHz that holds every frequency it is given to its range.
class Geraet : public Funkgeraet {
 public:
  std::int32_t frequenz() const override { return hz; }
  Frequenzbereich bereich() const override { return {9000000, 44000000}; }
  void frequenzSetzen(std::int32_t neu) override {
    pruefen(bereich().enthaelt(neu), "only frequencies within the range are tuned");
    hz = neu;
    ++gesetzt;
  }
  void generatorSetzen(std::int32_t neu) override {
    pruefen(bereich().enthaelt(neu), "the generator is put only on frequencies within the range");
    ++generator;
  }
  std::int32_t hz = 14000000;
  int gesetzt = 0;
  int generator = 0;
};
