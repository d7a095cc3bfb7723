// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/geraete_zuordnung.h"

#include "serial/serial_port.h"
#include "settings/ea_fehler.h"
#include "settings/ini_datei.h"
#include "settings/konfigurationsdatei.h"

namespace {

std::string schluessel(int index) { return "COM" + std::to_string(index + 1); }

}  // namespace

std::string zuordnungsDatei() { return konfigurationsDatei("ports.ini"); }

Meldung zuordnungAnwenden() {
  const IniDatei datei(zuordnungsDatei());
  if (!datei.nichtGelesen().leer()) {
    return {VFO_TEXT("Zuordnung", "vfo: %1 nicht gelesen (%2); ohne gespeicherte Zuordnung"),
            {Meldung::woertlich(datei.name()), datei.nichtGelesen()}};
  }
  for (int i = 0; i < kAnzahlPorts; ++i) {
    const auto pfad = datei.werte().wert(schluessel(i));
    if (pfad && !pfad->empty()) geraetZuordnen(i, *pfad);
  }
  return {};
}

Meldung zuordnungSpeichern(int index, const std::string& pfad) {
  // Read again now: another copy of the program may have stored a port since.
  IniDatei datei(zuordnungsDatei());
  datei.werte().setzen(schluessel(index), pfad);
  try {
    datei.speichern();
  } catch (const EAFehler& e) {
    return {VFO_TEXT("Zuordnung", "Die Zuordnung ließ sich nicht speichern: %1"), {e.meldung()}};
  }
  return {};
}
