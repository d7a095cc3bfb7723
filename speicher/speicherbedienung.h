// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "speicher/einlesen.h"
#include "speicher/speicherliste.h"
#include "texte/meldung.h"

class Abstimmung;

// The Speicher menu's commands on the tuning, whatever window shows them;
// the window asks for names and files and shows the list. Errors (a name
// that cannot be stored, a file that cannot be saved) are raised to the
// window's error boundary.
class Speicherbedienung {
 public:
  // An empty datei is speicherDatei(), found when the list is first used:
  // a run that never uses it does not even look for the folder.
  explicit Speicherbedienung(Abstimmung& abstimmung, std::string datei = {})
      : abstimmung_(abstimmung), datei_(std::move(datei)) {}

  Speicherliste& liste();
  // The memories as last read (laden).
  const std::vector<Speicherplatz>& plaetze() { return liste().plaetze(); }

  // Reads the file again; what the operator should know of it, as the list
  // shows it: the first kHinweiseGezeigt lines skipped, then how many more,
  // so that a file of many bad lines shows as fast as a good one.
  std::vector<Meldung> laden();
  static constexpr std::size_t kHinweiseGezeigt = 3;

  // "Speichern unter": stores the dial and the selected band under name
  // (the file read again first, so that nothing written meanwhile is lost).
  // An empty name, the entry cancelled or left empty, stores nothing.
  // Raises Fehler when the file is full.
  void speichernUnter(const std::string& name);

  // The memory's band and dial, and its message out as for a typed
  // frequency: over the limit, the box and nothing sent.
  void abrufen(std::size_t index);

  // Renames memory index as the rename dialog left it: a name not changed
  // writes nothing.
  void umbenennen(std::size_t index, const std::string& name);

  // Deletes memory index, once the operator has said yes to loeschFrage.
  void loeschen(std::size_t index) { liste().loeschen(index); }

  // Adds what the file at pfad lists (einlesen) to the memories, up to the
  // memory file's bound (the rest counted in ueberGrenze). Raises Fehler
  // when the file cannot be read whole (nothing is added then).
  Einlesung importieren(const std::string& pfad);

 private:
  Abstimmung& abstimmung_;
  std::string datei_;
  std::optional<Speicherliste> liste_;
};

// The entry box of "Speichern unter ...": its title and question.
inline constexpr Text kSpeichernTitel = VFO_TEXT("Speicher", "Speichern unter");
inline constexpr Text kSpeichernFrage = VFO_TEXT("Speicher", "Name für die Skalenfrequenz:");

// A memory as the list shows it: "14.074.000 Hz   20 m   FT8 (note)".
std::string listenText(const Speicherplatz& p);

// Deleting asks first, in either window: a box with this title, the
// question loeschFrage and the two answers, "Nein" the default.
inline constexpr Text kLoeschenTitel = VFO_TEXT("Speicher", "Speicher löschen");
inline constexpr Text kLoeschenJa = VFO_TEXT("Speicher", "&Ja");
inline constexpr Text kLoeschenNein = VFO_TEXT("Speicher", "&Nein");
// "Diesen Speicher löschen?" with the memory as the list shows it.
Meldung loeschFrage(const Speicherplatz& p);

// The import's summary: "12 Speicher übernommen, 2 Zeilen übersprungen",
// and how many it left out when the memory file was full.
Meldung einlesungText(const Einlesung& e);
