// SPDX-License-Identifier: GPL-3.0-or-later
#include "zeilen_modell.h"

#include "settings/text_datei.h"

Lesung zeilenModell(std::string_view inhalt) {
  inhalt = inhalt.substr(0, inhalt.find('\x1a'));
  const bool abgeschnitten = inhalt.size() > TextDatei::kDateiGrenze;
  inhalt = inhalt.substr(0, TextDatei::kDateiGrenze);

  Lesung lesung;
  lesung.danach = std::string();
  bool letzteBeendet = true;  // the last line ends in CR (LF)
  while (!inhalt.empty()) {
    const std::size_t cr = inhalt.find('\r');
    const std::string_view zeile = inhalt.substr(0, cr);
    if (zeile.size() > TextDatei::kZeilenGrenze) {
      lesung.zeilen.emplace_back();
      lesung.vollstaendig = false;
    } else {
      lesung.zeilen.emplace_back(std::string(zeile));
    }
    letzteBeendet = cr != std::string_view::npos;
    if (!letzteBeendet) break;
    inhalt.remove_prefix(cr + 1);
    if (inhalt.starts_with('\n')) inhalt.remove_prefix(1);
  }
  if (abgeschnitten) {
    lesung.vollstaendig = false;
    lesung.danach.reset();
    if (!letzteBeendet) lesung.zeilen.back().reset();
  }
  return lesung;
}
