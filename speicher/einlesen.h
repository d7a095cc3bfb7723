// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "speicher/speicherdatei.h"
#include "texte/meldung.h"

// What an import took and what it skipped.
struct Einlesung {
  std::vector<Speicherplatz> plaetze;     // band: the item whose band holds it
  std::vector<Meldung> uebersprungen;     // "Zeile 4: ..."
  std::size_t ueberGrenze = 0;            // read but left out: the memory file is full
};

// Reads a list of frequencies and names another program exported:
// - Gqrx's bookmarks.csv: a "# Tag name ; color" section, then
//   "# Frequency ; Name ; Modulation ; Bandwidth ; Tags" and a line per
//   bookmark, frequency in Hz; the modulation becomes the note.
// - CSV: "frequency, name" a line, "," or ";" between fields (the one the
//   first line has more of), fields in double quotes with "" for a quote,
//   with or without a header line. A header finds the columns by name
//   (frequency/freq/frequenz, name/label/description/beschreibung,
//   comment/note/notiz) and a unit in the frequency's ("kHz", "MHz").
//   Without a unit a whole number is Hz and one with a decimal point MHz.
Einlesung einlesen(std::string_view text);
