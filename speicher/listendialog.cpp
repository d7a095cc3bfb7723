// SPDX-License-Identifier: GPL-3.0-or-later
#include "speicher/listendialog.h"

#include <algorithm>
#include <utility>

#include "speicher/speicherbedienung.h"

SpeicherlistenModell::SpeicherlistenModell(Speicherbedienung& speicher, Abrufen abrufen)
    : speicher_(speicher), abrufen_(std::move(abrufen)) {}

void SpeicherlistenModell::lesen() { lesen(0); }

void SpeicherlistenModell::lesen(int zeile) {
  zeilen_.clear();
  hinweise_.clear();
  auswahl_ = -1;
  for (const Meldung& m : speicher_.laden()) {
    if (!hinweise_.empty()) hinweise_ += '\n';
    hinweise_ += m.wortlaut();
  }
  for (const Speicherplatz& p : speicher_.plaetze()) zeilen_.push_back(listenText(p));
  if (!zeilen_.empty()) auswahl_ = std::min(zeile, static_cast<int>(zeilen_.size()) - 1);
}

void SpeicherlistenModell::danachLesen(const std::function<void()>& befehl) {
  const int zeile = auswahl_;
  try {
    befehl();
  } catch (...) {
    lesen(zeile);
    throw;
  }
  lesen(zeile);
}

void SpeicherlistenModell::zeileWaehlen(int zeile) {
  if (zeile >= 0 && zeile < static_cast<int>(zeilen_.size())) auswahl_ = zeile;
}

void SpeicherlistenModell::abrufen() {
  if (auswahl_ >= 0) abrufen_(auswahl_);
}

void SpeicherlistenModell::umbenennen(const std::function<std::string(const std::string& alt)>& eingabe) {
  if (auswahl_ < 0) return;
  const auto index = static_cast<std::size_t>(auswahl_);
  danachLesen([&] { speicher_.umbenennen(index, eingabe(speicher_.plaetze().at(index).name)); });
}

void SpeicherlistenModell::loeschen(const std::function<bool(const Meldung& frage)>& frage) {
  if (auswahl_ < 0) return;
  const auto index = static_cast<std::size_t>(auswahl_);
  danachLesen([&] {
    if (frage(loeschFrage(speicher_.plaetze().at(index)))) speicher_.loeschen(index);
  });
}
