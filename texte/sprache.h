// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

// The program's language: German is its own, English its translation. One
// choice for the whole process, for every text from then on.
enum class Sprache { deutsch, englisch };

void spracheSetzen(Sprache sprache);
Sprache aktuelleSprache();

// "de" and "en", as on the command line and in vfo.conf.
std::optional<Sprache> spracheAusKuerzel(std::string_view kuerzel);
const char* kuerzel(Sprache sprache);
