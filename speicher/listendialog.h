// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "texte/meldung.h"

class Speicherbedienung;

// The texts of "Speicherliste ...", the memory list, in either window.
inline constexpr Text kListeTitel = VFO_TEXT("Speicher", "Speicherliste");
inline constexpr Text kListeAbrufen = VFO_TEXT("Speicher", "&Abrufen");
inline constexpr Text kListeUmbenennen = VFO_TEXT("Speicher", "&Umbenennen ...");
inline constexpr Text kListeLoeschen = VFO_TEXT("Speicher", "&Löschen");
inline constexpr Text kListeSchliessen = VFO_TEXT("Speicher", "&Schließen");
// The rename dialog: its title and question, the old name to edit.
inline constexpr Text kUmbenennenTitel = VFO_TEXT("Speicher", "Umbenennen");
inline constexpr Text kUmbenennenFrage = VFO_TEXT("Speicher", "Neuer Name:");

// The memory list's content and rules, the same in both windows, which lay
// it out, pass each event on and show what it holds after each: the rows,
// the lines of the file that were skipped, the selected row and whether the
// buttons may be pressed. After every command, whether it worked or not,
// the file is read again, so the list shows what the file holds; the
// selection stays on its row, or the last one when the list got shorter.
class SpeicherlistenModell {
 public:
  // Recalls the memory of a row as the window's command (its message, or
  // the box over the limit).
  using Abrufen = std::function<void(int zeile)>;

  SpeicherlistenModell(Speicherbedienung& speicher, Abrufen abrufen);

  // Reads the file and fills the list, the first row selected; the window
  // calls it when it opens.
  void lesen();

  // One row a memory: "14.074.000 Hz   20 m   FT8 (note)".
  const std::vector<std::string>& zeilen() const { return zeilen_; }
  // The lines skipped, one a line; empty when there were none.
  const std::string& hinweise() const { return hinweise_; }
  // The selected row; -1 in an empty list.
  int auswahl() const { return auswahl_; }
  // Recall, rename and delete only with rows.
  bool knoepfeFrei() const { return !zeilen_.empty(); }

  void zeileWaehlen(int zeile);
  // Enter or a double click on a row, or "Abrufen": the list stays open.
  void abrufen();
  // "Umbenennen ...": eingabe offers the selected memory's name (in the
  // window's entry box) and gives what the operator left there; a name not
  // changed writes nothing.
  void umbenennen(const std::function<std::string(const std::string& alt)>& eingabe);
  // "Löschen": deletes the selected memory when frage, asked loeschFrage in
  // the window's box, says yes.
  void loeschen(const std::function<bool(const Meldung& frage)>& frage);

 private:
  void lesen(int zeile);
  // Runs a command, then reads the file again, even when the command failed.
  void danachLesen(const std::function<void()>& befehl);

  Speicherbedienung& speicher_;
  Abrufen abrufen_;
  std::vector<std::string> zeilen_;
  std::string hinweise_;
  int auswahl_ = -1;
};
