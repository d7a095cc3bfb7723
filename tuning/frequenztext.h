// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "texte/meldung.h"
#include "texte/sprache.h"

// Decimal digits with the language's thousands mark ("." in German, "," in
// English) before the last three and, for more than six digits, before the
// last seven; never a third mark (1234.567.890). A negative value gets its
// sign in front of the grouped digits.
std::string inttostrdez(std::int32_t wert, Sprache sprache = aktuelleSprache());

// The three texts the window shows, in the language in force.
std::string skalaText(std::int32_t frequenz);         // "14.000.000 Hz"
std::string vfoText(std::int32_t vfoFrequenz);        // "VFO = 5.000.000 Hz"
Meldung zfKnopfText(std::int32_t zwischenfrequenz);    // "&ZF = 9.000.000 Hz"
