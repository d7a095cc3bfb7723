// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "settings/sichere_datei.h"
#include "speicher/speicherdatei.h"
#include "texte/meldung.h"

// The memories file beside vfo.conf (konfigurationsDatei).
std::string speicherDatei();

// The operator's memories, kept in a file (speicherdatei.h) read and saved
// under vfo.cfg's rules (SichereDatei). Nothing is read until laden(). Each
// change is saved at once; when saving fails, it raises and the list stays
// as it was. A file that was there but not read completely is never
// replaced, and a line that is no memory is saved again as it was.
class Speicherliste {
 public:
  explicit Speicherliste(std::string datei);

  const std::string& datei() const noexcept { return datei_.name(); }

  // Reads the file again. Returns what the operator should know: each line
  // skipped and why, or why the file was not read (the list is then empty).
  std::vector<Meldung> laden();

  // The memories in the order of the file.
  const std::vector<Speicherplatz>& plaetze() const noexcept { return plaetze_; }

  // Adds memories at the end (names need not be unique), as many as the file
  // takes within its bound (SichereDatei::kGrenze), which it could not be
  // read back beyond; returns how many. Raises Fehler for a name or note
  // that cannot be stored, EAFehler when saving fails.
  std::size_t hinzufuegen(const std::vector<Speicherplatz>& neue);
  void umbenennen(std::size_t index, const std::string& name);
  void loeschen(std::size_t index);

 private:
  // Saves zeilen and, when that worked, makes them the list's.
  void uebernehmen(std::vector<Speicherzeile> zeilen);
  void plaetzeSammeln();
  // The line of the index-th memory; raises std::out_of_range for none.
  std::size_t zeileVon(std::size_t index) const;

  SichereDatei datei_;
  std::vector<Speicherzeile> zeilen_;
  std::string umbruch_;  // how lines made here end: as the file's do
  std::vector<Speicherplatz> plaetze_;
};
