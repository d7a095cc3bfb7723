// SPDX-License-Identifier: GPL-3.0-or-later
#include "speicher/speicherbedienung.h"

#include "texte/fehler.h"
#include "settings/sichere_datei.h"
#include "tuning/abstimmung.h"
#include "tuning/frequenztext.h"
#include "tuning/tabellen.h"

Speicherliste& Speicherbedienung::liste() {
  if (!liste_) liste_.emplace(datei_.empty() ? speicherDatei() : datei_);
  return *liste_;
}

namespace {

const Text kVoll = VFO_TEXT("Speicher", "Die Speicherdatei hat ihre Grenze von 1 MiB erreicht");

// A count with its noun, "1 Zeile" or "3 Zeilen": one text for one, one for
// any other count, so that each language words both as it must.
Meldung anzahl(std::size_t n, const Text& eins, const Text& mehr) {
  if (n == 1) return eins;
  return {mehr, {Meldung::zahl(static_cast<std::int64_t>(n))}};
}

}  // namespace

std::vector<Meldung> Speicherbedienung::laden() {
  std::vector<Meldung> hinweise = liste().laden();
  if (hinweise.size() > kHinweiseGezeigt) {
    const std::size_t weitere = hinweise.size() - kHinweiseGezeigt;
    hinweise.resize(kHinweiseGezeigt);
    hinweise.push_back(anzahl(weitere, VFO_TEXT("Speicher", "… und 1 weitere übersprungene Zeile"),
                              VFO_TEXT("Speicher", "… und %1 weitere übersprungene Zeilen")));
  }
  return hinweise;
}

void Speicherbedienung::speichernUnter(const std::string& name) {
  if (name.empty()) return;
  liste().laden();
  if (liste().hinzufuegen({{abstimmung_.zustand().Frequenz, name, abstimmung_.bandIndex(), {}}}) == 0) {
    throw Fehler(kVoll);
  }
}

void Speicherbedienung::abrufen(std::size_t index) {
  const Speicherplatz& p = liste().plaetze().at(index);
  abstimmung_.abrufen(p.frequenz, p.band);
}

void Speicherbedienung::umbenennen(std::size_t index, const std::string& name) {
  if (name != liste().plaetze().at(index).name) liste().umbenennen(index, name);
}

Einlesung Speicherbedienung::importieren(const std::string& pfad) {
  SichereDatei datei(pfad);
  datei.lesen();
  if (!datei.nichtGelesen().leer()) {
    throw Fehler({VFO_TEXT("Speicher", "%1 ließ sich nicht lesen: %2"),
                  {Meldung::woertlich(pfad), datei.nichtGelesen()}});
  }
  Einlesung e = einlesen(datei.inhalt());
  liste().laden();
  const std::size_t uebernommen = liste().hinzufuegen(e.plaetze);
  e.ueberGrenze = e.plaetze.size() - uebernommen;
  e.plaetze.resize(uebernommen);
  return e;
}

std::string listenText(const Speicherplatz& p) {
  std::string text = skalaText(p.frequenz);
  if (p.band >= 0 && p.band < static_cast<int>(kBaender.size())) {
    text += "   " + std::string(kBaender[static_cast<std::size_t>(p.band)].beschriftung);
  }
  text += "   " + p.name;
  if (!p.notiz.empty()) text += " (" + p.notiz + ")";
  return text;
}

Meldung loeschFrage(const Speicherplatz& p) {
  return {VFO_TEXT("Speicher", "Diesen Speicher löschen?\n\n%1"), {Meldung::woertlich(listenText(p))}};
}

Meldung einlesungText(const Einlesung& e) {
  const std::size_t uebernommen = e.plaetze.size();
  const std::size_t uebersprungen = e.uebersprungen.size();
  Meldung text{VFO_TEXT("Speicher", "%1, %2"),
               {anzahl(uebernommen, VFO_TEXT("Speicher", "1 Speicher übernommen"),
                       VFO_TEXT("Speicher", "%1 Speicher übernommen")),
                anzahl(uebersprungen, VFO_TEXT("Speicher", "1 Zeile übersprungen"),
                       VFO_TEXT("Speicher", "%1 Zeilen übersprungen"))}};
  if (e.ueberGrenze == 0) return text;
  return {VFO_TEXT("Speicher", "%1. %2: %3 weitere Speicher nicht übernommen."),
          {std::move(text), kVoll, Meldung::zahl(static_cast<std::int64_t>(e.ueberGrenze))}};
}
