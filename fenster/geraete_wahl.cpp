// SPDX-License-Identifier: GPL-3.0-or-later
#include "fenster/geraete_wahl.h"

#include <utility>

#include "ablauf/port_bedienung.h"
#include "texte/fehler.h"

// Holds the device chooser's state and applies its rules, independent of any window. Choosing a
// COM item, picking a row or typing all write the same name, and bestaetigen passes that name on
// with the port index. The constructor fills the name from the paths, so these must be set first,
// then searches for devices once.
GeraeteWahlModell::GeraeteWahlModell(std::array<std::string, kAnzahlPorts> pfade, int portIndex,
                                     Erkennen erkennen, Waehlen waehlen)
    : pfade_(std::move(pfade)), erkennen_(std::move(erkennen)), waehlen_(std::move(waehlen)) {
  portWaehlen(portIndex >= 0 && portIndex < kAnzahlPorts ? portIndex : 0);
  aktualisieren();
}

std::vector<std::string> GeraeteWahlModell::zeilen() const {
  if (geraete_.empty()) return {uebersetzt(kWahlKeine)};
  std::vector<std::string> zeilen;
  for (const GeraetEintrag& g : geraete_) zeilen.push_back(eintragText(g));
  return zeilen;
}

std::string GeraeteWahlModell::portText(int index) { return "COM " + std::to_string(index + 1); }

bool GeraeteWahlModell::okFrei() const { return name_.find_first_not_of(" \t") != std::string::npos; }

void GeraeteWahlModell::portWaehlen(int index) {
  // An index out of range leaves port and name as they are. Otherwise a typed name is replaced by
  // the stored path.
  if (index < 0 || index >= kAnzahlPorts) return;
  portIndex_ = index;
  name_ = pfade_[static_cast<std::size_t>(index)];
}

void GeraeteWahlModell::zeileWaehlen(int zeile) {
  // Also rejects the placeholder row, since geraete_ is empty then.
  if (zeile >= 0 && static_cast<std::size_t>(zeile) < geraete_.size()) {
    name_ = geraete_[static_cast<std::size_t>(zeile)].zuordnung();
  }
}

void GeraeteWahlModell::nameAendern(const std::string& name) { name_ = name; }

// Replaces only the list; the name already picked or typed stays.
void GeraeteWahlModell::aktualisieren() { geraete_ = erkennen_(); }

bool GeraeteWahlModell::bestaetigen() {
  if (!okFrei()) return false;
  // Whatever stopped it is said in the dialog, which stays open.
  try {
    waehlen_(portIndex_, name_);
  } catch (const std::exception& e) {
    // portIndex_ and name_ are left unchanged, so the user can correct the entry and try again.
    grund_ = fehlerText(e);
    return false;
  }
  grund_.clear();
  return true;
}

GeraeteWahlModell geraeteWahlFuer(PortBedienung& bedienung, int portIndex,
                                  GeraeteWahlModell::Erkennen erkennen) {
  std::array<std::string, kAnzahlPorts> pfade;
  for (int i = 0; i < kAnzahlPorts; ++i) pfade[static_cast<std::size_t>(i)] = geraetePfad(i);
  // The lambda holds bedienung by reference, so it must outlive the model.
  return {std::move(pfade), portIndex, std::move(erkennen),
          [&bedienung](int index, const std::string& eingabe) { bedienung.geraetWaehlen(index, eingabe); }};
}
