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

std::vector<Meldung> zuordnungAnwenden() {
  const IniDatei datei(zuordnungsDatei());
  if (!datei.nichtGelesen().leer()) {
    return {{VFO_TEXT("Zuordnung", "vfo: %1 nicht gelesen (%2); ohne gespeicherte Zuordnung"),
             {Meldung::woertlich(datei.name()), datei.nichtGelesen()}}};
  }
  std::vector<Meldung> zeilen;
  for (int i = 0; i < kAnzahlPorts; ++i) {
    const auto pfad = datei.werte().wert(schluessel(i));
    if (!pfad || pfad->empty() || geraetZuordnen(i, *pfad)) continue;
    eintragZuordnen(i, *pfad);
    zeilen.push_back({VFO_TEXT("Zuordnung", "vfo: %1: %2=„%3“ ist keine Schnittstelle; COM%4 bleibt geschlossen"),
                      {Meldung::woertlich(datei.name()), Meldung::woertlich(schluessel(i)),
                       Meldung::woertlich(*pfad), Meldung::zahl(i + 1)}});
  }
  return zeilen;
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
