// SPDX-License-Identifier: GPL-3.0-or-later
#include "serial/port_meldung.h"

namespace {

const char* warum(PortGrund grund) {
  switch (grund) {
    case PortGrund::offen: return "";
    case PortGrund::keinerGewaehlt: return "";
    case PortGrund::keinGeraet: return "kein solches Gerät";
    case PortGrund::erwartet:
      return "kein solches Gerät; wird geöffnet, sobald es angesteckt ist";
    case PortGrund::keineBerechtigung:
      return "keine Berechtigung (den Benutzer in die Gruppe \"dialout\" aufnehmen, "
             "dann neu anmelden)";
    case PortGrund::belegt: return "von einem anderen Programm belegt";
    case PortGrund::keinTerminal: return "keine serielle Schnittstelle";
    case PortGrund::antwortetNicht:
      return "antwortet nicht mehr; wird wieder geöffnet, sobald das Gerät zurück ist";
    case PortGrund::anderer: return "lässt sich nicht öffnen";
  }
  return "";
}

}  // namespace

std::string portMeldung(int portIndex, const std::string& pfad, PortGrund grund) {
  if (grund == PortGrund::keinerGewaehlt) return "Kein Port gewählt";
  const std::string port = "COM" + std::to_string(portIndex + 1) + " (" + pfad + ")";
  if (grund == PortGrund::offen) return port + " ist offen";
  return port + " ist nicht offen: " + warum(grund);
}
