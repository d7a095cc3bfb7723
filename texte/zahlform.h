// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "texte/sprache.h"

// Numbers as every window and dialog writes them in a language: digits
// grouped by three, "100.002.996" and "29,960" in German, "100,002,996" and
// "29.960" in English, a minus sign in front of a value below zero (also one
// that rounds to 0).

// The mark between groups of three digits: "." in German, "," in English.
char tausenderZeichen(Sprache sprache = aktuelleSprache());

std::string zahlText(std::int64_t wert, Sprache sprache = aktuelleSprache());
// With `stellen` decimals, the last one rounded half away from zero.
std::string zahlText(double wert, int stellen, Sprache sprache = aktuelleSprache());
