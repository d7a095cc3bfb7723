// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/sichere_datei.h"

#include <utility>

#include "settings/dateisystem.h"
#include "settings/ea_fehler.h"

SichereDatei::SichereDatei(std::string name) : name_(std::move(name)) {}

void SichereDatei::lesen() {
  inhalt_.clear();
  nichtGelesen_ = Meldung();
  DateiHandle handle;
  if (const auto fehler = dateiOeffnenLesen(name_, handle)) {
    if (!dateiFehlt(*fehler)) nichtGelesen_ = fehler->meldung();
    return;
  }
  // One byte beyond the bound shows whether the file goes on there; memory
  // grows with what is there, never past the bound.
  try {
    char block[4096];
    while (inhalt_.size() <= kGrenze) {
      const std::size_t n = dateiLesen(handle, block, sizeof block);
      if (n == 0) return;
      inhalt_.append(block, n);
    }
    nichtGelesen_ = kDateiZuGross;
  } catch (const EAFehler& e) {
    nichtGelesen_ = e.meldung();
  }
  inhalt_.clear();
}

void SichereDatei::speichern(std::string_view neu) {
  if (!nichtGelesen_.leer()) throw EAFehler::nichtGelesen(name_, nichtGelesen_);
  dateiErsetzen(name_, neu);
}
