// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "texte/sprache.h"

// The program's language for Qt as well: numbers in dialogs follow it, and
// the texts still marked for Qt's own translator. Windows that are open get
// a LanguageChange event. Needs a Qt application object; call again for a
// new one.
void oberflaechenSprache(Sprache sprache);
