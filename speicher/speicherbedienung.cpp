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

}  // namespace

std::vector<Meldung> Speicherbedienung::laden() {
  std::vector<Meldung> hinweise = liste().laden();
  if (hinweise.size() > kHinweiseGezeigt) {
    const auto weitere = static_cast<std::int64_t>(hinweise.size() - kHinweiseGezeigt);
    hinweise.resize(kHinweiseGezeigt);
    hinweise.push_back({VFO_TEXT("Speicher", "… und %1 weitere übersprungene Zeilen"), {Meldung::zahl(weitere)}});
  }
  return hinweise;
}

void Speicherbedienung::speichernUnter(const std::string& name) {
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
  Meldung text{VFO_TEXT("Speicher", "%1 Speicher übernommen, %2 Zeilen übersprungen"),
               {Meldung::zahl(static_cast<std::int64_t>(e.plaetze.size())),
                Meldung::zahl(static_cast<std::int64_t>(e.uebersprungen.size()))}};
  if (e.ueberGrenze == 0) return text;
  return {VFO_TEXT("Speicher", "%1. %2: %3 weitere Speicher nicht übernommen."),
          {std::move(text), kVoll, Meldung::zahl(static_cast<std::int64_t>(e.ueberGrenze))}};
}
