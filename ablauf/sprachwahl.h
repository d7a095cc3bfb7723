// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include "settings/vorlieben.h"
#include "texte/sprache.h"

// The program's language as the operator chooses it, whatever window shows
// it: at start the stored choice (German without one), and "E&xtras" ->
// "Sprache: ..." while it runs.

// The language a start begins with, before any option of the command line.
Sprache gespeicherteSprache(const Vorlieben& vorlieben);

// The menu's choice: in force at once for every text, anwenden then words
// the open window anew, and kept in vfo.conf for the next start. Raises
// Fehler when it cannot be kept; the language holds for this run all the
// same, and the window shows it.
void spracheWaehlen(Sprache sprache, const std::function<void()>& anwenden);
