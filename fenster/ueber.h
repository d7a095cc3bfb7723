// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "texte/meldung.h"

// "Über vfo": what the box says in either window, worded in one language.
// A window adds what is its own (the Qt one the Qt versions and a button
// for Qt's box).
struct UeberInhalt {
  std::string titel;                  // the box's caption
  std::string kopf;                   // "vfo 1.0.0"
  std::vector<std::string> absaetze;  // what it does, its licence
};

UeberInhalt ueberInhalt(Sprache sprache = aktuelleSprache());
