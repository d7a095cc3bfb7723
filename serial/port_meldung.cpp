// SPDX-License-Identifier: GPL-3.0-or-later
#include "serial/port_meldung.h"

namespace {

// Turns a port's index, path and state into one message: portMeldung picks the sentence, and warum
// supplies the cause that fills %3 when the port is not open.
Text warum(PortGrund grund) {
  switch (grund) {
    // portMeldung answers the first two itself before it calls warum; anderer gets the general
    // text after the switch.
    case PortGrund::offen:
    case PortGrund::keinerGewaehlt:
    case PortGrund::anderer: break;
    case PortGrund::keinGeraet: return VFO_TEXT("Kern", "kein solches Gerät");
    case PortGrund::erwartet:
      return VFO_TEXT("Kern", "kein solches Gerät; wird geöffnet, sobald es angesteckt ist");
    case PortGrund::keineBerechtigung:
#ifdef _WIN32
      return VFO_TEXT("Kern", "keine Berechtigung");
#else
      return VFO_TEXT("Kern",
                      "keine Berechtigung (den Benutzer in die Gruppe \"dialout\" aufnehmen, "
                      "dann neu anmelden)");
#endif
    case PortGrund::belegt: return VFO_TEXT("Kern", "von einem anderen Programm belegt");
    case PortGrund::keinTerminal: return VFO_TEXT("Kern", "keine serielle Schnittstelle");
    case PortGrund::antwortetNicht:
      return VFO_TEXT("Kern",
                      "antwortet nicht mehr; wird wieder geöffnet, sobald das Gerät zurück ist");
  }
  return VFO_TEXT("Kern", "lässt sich nicht öffnen");
}

}  // namespace

Meldung portMeldung(int portIndex, const std::string& pfad, PortGrund grund) {
  // Comes before the number is formed: with no port chosen, an index of -1 would read as COM0.
  if (grund == PortGrund::keinerGewaehlt) return VFO_TEXT("Kern", "Kein Port gewählt");
  const Meldung nummer = Meldung::zahl(portIndex + 1);
  if (grund == PortGrund::offen) {
    return {VFO_TEXT("Kern", "COM%1 (%2) ist offen"), {nummer, Meldung::woertlich(pfad)}};
  }
  // Index 2 gives COM3, followed by its path and the cause.
  return {VFO_TEXT("Kern", "COM%1 (%2) ist nicht offen: %3"),
          {nummer, Meldung::woertlich(pfad), warum(grund)}};
}
