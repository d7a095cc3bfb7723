// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "settings/cfg_tabelle.h"
#include "settings/text_datei.h"
#include "tuning/vfo_zustand.h"

// What "vfo.cfg" keeps of the tuning state, the IF switch and the four
// selections (item indexes, -1 for none).
CfgWerte cfgWerte(const VfoZustand& z, bool zfEin, int portIndex, int bandIndex,
                  int schrittIndex, int geschwindigkeitIndex);

// The text of "vfo.cfg": 19 lines of key and decimal value, each ending in
// CR LF.
std::string cfgInhalt(const CfgWerte& werte);

// Writes inhalt as the settings file bound to datei, closing its reading
// handle first. Either the whole new text is in place afterwards, or the file
// is as it was and EAFehler is raised. A file that exists but was not read
// completely when it was last opened is never replaced.
void cfgSchreiben(TextDatei& datei, const std::string& inhalt);
