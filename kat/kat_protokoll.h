// SPDX-License-Identifier: GPL-3.0-or-later
// Stand-in until the radio model and the Kenwood protocol arrive.
#pragma once

#include <string>
#include <string_view>

#include "rigctl/funkgeraet.h"

class Funkmodell {
 public:
  explicit Funkmodell(Funkgeraet& geraet) : geraet(geraet) {}
  Funkgeraet& geraet;
};

struct KatSitzung {};

std::string katAntwort(std::string_view befehl, KatSitzung& sitzung, Funkmodell& modell);
