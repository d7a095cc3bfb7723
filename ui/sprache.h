// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

// The program's language. German is its own (the source texts); English
// comes from the translation built into the program. The choice holds for
// every text the program shows or prints from then on, and for numbers in
// dialogs; windows that are open get a LanguageChange event.
enum class Sprache { deutsch, englisch };

// Needs a Qt application object; call again for a new one.
void spracheSetzen(Sprache sprache);
Sprache aktuelleSprache();

// A text marked with QT_TRANSLATE_NOOP, in the chosen language, also while
// no Qt application object exists.
QString uebersetzt(const char* kontext, const char* text);

// "de" and "en", as on the command line and in vfo.conf.
std::optional<Sprache> spracheAusKuerzel(const QString& kuerzel);
QString kuerzel(Sprache sprache);
