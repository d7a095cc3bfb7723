// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "speicher/einlesen.h"
#include "texte/text.h"

// The import as both windows offer it: the file types of the open dialog
// and the report that follows. Each toolkit turns the types into its own
// filter and lays the report out; the words are all here.

// One entry of the open dialog's type list: "Listen" for *.csv and *.txt.
struct Dateityp {
  Text name;
  std::vector<std::string_view> muster;  // "*.csv"; "*" for every file
};

// The lists first, then every file.
const std::vector<Dateityp>& einleseTypen();

// A type's name with its patterns, as the dialogs show it: "Listen (*.csv *.txt)".
std::string typText(const Dateityp& typ);

// What the report box says after an import. Thousands of skipped lines, or
// a line of a megabyte, would make a box taller or wider than the screen:
// the box shows the count and the first few reasons, each cut short, and
// every reason whole goes in a part the user scrolls. (The Qt box shows the
// count alone, its details every reason.)
struct Einlesebericht {
  static constexpr std::size_t kErsteGruende = 5;
  static constexpr std::size_t kGrundLaenge = 160;  // characters of a reason in the box

  std::string zaehlung;      // "12 Speicher übernommen, 2 Zeilen übersprungen"
  std::string text;          // the count and the first reasons below it
  std::string einzelheiten;  // every reason, one a line; empty when no line was skipped
};

Einlesebericht einleseBericht(const Einlesung& e);

// The button of a box that shows the details (every reason) and hides them.
inline constexpr Text kEinzelheitenZeigen = VFO_TEXT("Speicher", "Details einblenden...");
inline constexpr Text kEinzelheitenVerbergen = VFO_TEXT("Speicher", "Details ausblenden...");
