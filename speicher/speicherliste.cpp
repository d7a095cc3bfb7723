// SPDX-License-Identifier: GPL-3.0-or-later
#include "speicher/speicherliste.h"

#include <stdexcept>
#include <utility>

#include "settings/dateisystem.h"
#include "settings/konfigurationsdatei.h"
#include "settings/textzeilen.h"
#include "texte/fehler.h"

namespace {

void pruefen(const Speicherplatz& p) {
  for (const bool notiz : {false, true}) {
    if (const auto fehler = textFehler(notiz ? p.notiz : p.name, notiz)) {
      throw Fehler({notiz ? VFO_TEXT("Speicher", "Die Notiz lässt sich nicht speichern: %1")
                          : VFO_TEXT("Speicher", "Der Name lässt sich nicht speichern: %1"),
                    {*fehler}});
    }
  }
}

}  // namespace

std::string speicherDatei() { return konfigurationsDatei("speicher.txt"); }

Speicherliste::Speicherliste(std::string datei) : datei_(std::move(datei)) {}

std::vector<Meldung> Speicherliste::laden() {
  datei_.lesen();
  zeilen_.clear();
  plaetze_.clear();
  umbruch_ = zeilenumbruch({});
  if (!datei_.nichtGelesen().leer()) {
    return {Meldung(VFO_TEXT("Speicher", "%1 nicht gelesen (%2)"),
                    {Meldung::woertlich(datei_.name()), datei_.nichtGelesen()})};
  }
  Speicherinhalt inhalt = speicherLesen(datei_.inhalt());
  zeilen_ = std::move(inhalt.zeilen);
  umbruch_ = std::move(inhalt.umbruch);
  plaetzeSammeln();
  std::vector<Meldung> hinweise;
  hinweise.reserve(inhalt.hinweise.size());
  for (Meldung& h : inhalt.hinweise) {
    // Moved, not copied out of an initializer list: a file may hold 100,000 of them.
    std::vector<Meldung> werte;
    werte.reserve(2);
    werte.push_back(Meldung::woertlich(datei_.name()));
    werte.push_back(std::move(h));
    hinweise.emplace_back(VFO_TEXT("Speicher", "%1: %2 übersprungen (bleibt in der Datei)"), std::move(werte));
  }
  return hinweise;
}

std::size_t Speicherliste::hinzufuegen(const std::vector<Speicherplatz>& neue) {
  std::vector<Speicherzeile> zeilen = zeilen_;
  if (zeilen.empty() && datei_.inhalt().empty()) {
    // A new file starts with the comment that explains it.
    for (std::string_view kopf = kSpeicherKopf; !kopf.empty();) {
      const std::size_t ende = kopf.find('\n');
      zeilen.push_back({std::nullopt, std::string(kopf.substr(0, ende))});
      kopf.remove_prefix(ende + 1);
    }
  }
  std::size_t groesse = speicherText(zeilen, umbruch_).size();
  std::size_t anzahl = 0;
  for (const Speicherplatz& p : neue) {
    pruefen(p);
    Speicherzeile z{p, {}};
    groesse += speicherText({z}, umbruch_).size();
    if (groesse > SichereDatei::kGrenze) break;
    zeilen.push_back(std::move(z));
    ++anzahl;
  }
  uebernehmen(std::move(zeilen));
  return anzahl;
}

void Speicherliste::umbenennen(std::size_t index, const std::string& name) {
  std::vector<Speicherzeile> zeilen = zeilen_;
  Speicherzeile& z = zeilen[zeileVon(index)];
  z.platz->name = name;
  pruefen(*z.platz);
  z.text.clear();
  uebernehmen(std::move(zeilen));
}

void Speicherliste::loeschen(std::size_t index) {
  std::vector<Speicherzeile> zeilen = zeilen_;
  zeilen.erase(zeilen.begin() + static_cast<std::ptrdiff_t>(zeileVon(index)));
  uebernehmen(std::move(zeilen));
}

std::size_t Speicherliste::zeileVon(std::size_t index) const {
  std::size_t gezaehlt = 0;
  for (std::size_t i = 0; i < zeilen_.size(); ++i) {
    if (zeilen_[i].platz && gezaehlt++ == index) return i;
  }
  throw std::out_of_range("Speicherliste: kein Speicher " + std::to_string(index));
}

void Speicherliste::uebernehmen(std::vector<Speicherzeile> zeilen) {
  // A file that was not read is refused before anything is made for it.
  if (datei_.nichtGelesen().leer()) ordnerAnlegen(datei_.name());
  datei_.speichern(speicherText(zeilen, umbruch_));
  zeilen_ = std::move(zeilen);
  plaetzeSammeln();
}

void Speicherliste::plaetzeSammeln() {
  plaetze_.clear();
  for (const Speicherzeile& z : zeilen_) {
    if (z.platz) plaetze_.push_back(*z.platz);
  }
}
