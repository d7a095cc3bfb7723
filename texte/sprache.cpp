// SPDX-License-Identifier: GPL-3.0-or-later
#include "texte/sprache.h"

namespace {

Sprache gewaehlt = Sprache::deutsch;

}  // namespace

void spracheSetzen(Sprache sprache) { gewaehlt = sprache; }

Sprache aktuelleSprache() { return gewaehlt; }

std::optional<Sprache> spracheAusKuerzel(std::string_view kuerzel) {
  if (kuerzel == "de") return Sprache::deutsch;
  if (kuerzel == "en") return Sprache::englisch;
  return std::nullopt;
}

const char* kuerzel(Sprache sprache) { return sprache == Sprache::deutsch ? "de" : "en"; }
