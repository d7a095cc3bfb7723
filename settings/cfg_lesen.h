// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "settings/cfg_tabelle.h"
#include "settings/text_datei.h"

// Reads the next line of the settings file into ziel: its value after the
// first "=" (the whole line when there is none), or vorgabe when the line is
// missing, too long to be read or its value does not parse. A failed read raises EAFehler and
// leaves ziel as it was.
void read_cfg_line(TextDatei& datei, std::int32_t& ziel, std::int32_t vorgabe);

// Reads the 19 lines of the settings file, each with its fallback. A failed
// read raises EAFehler.
CfgWerte cfgLesen(TextDatei& datei);
