// SPDX-License-Identifier: GPL-3.0-or-later
#include "serial/port_meldung.h"

#include <gtest/gtest.h>

namespace {

TEST(PortMeldung, NamesPortDeviceAndCause) {
  const struct {
    int portIndex;
    PortGrund grund;
    const char* text;
  } faelle[] = {
      {1, PortGrund::offen, "COM2 (/dev/ttyUSB0) ist offen"},
      {-1, PortGrund::keinerGewaehlt, "Kein Port gewählt"},
      {1, PortGrund::keinGeraet, "COM2 (/dev/ttyUSB0) ist nicht offen: kein solches Gerät"},
      {1, PortGrund::erwartet,
       "COM2 (/dev/ttyUSB0) ist nicht offen: kein solches Gerät; wird geöffnet, sobald es "
       "angesteckt ist"},
      {1, PortGrund::keineBerechtigung,
       "COM2 (/dev/ttyUSB0) ist nicht offen: keine Berechtigung (den Benutzer in die Gruppe "
       "\"dialout\" aufnehmen, dann neu anmelden)"},
      {1, PortGrund::belegt,
       "COM2 (/dev/ttyUSB0) ist nicht offen: von einem anderen Programm belegt"},
      {1, PortGrund::keinTerminal,
       "COM2 (/dev/ttyUSB0) ist nicht offen: keine serielle Schnittstelle"},
      {1, PortGrund::antwortetNicht,
       "COM2 (/dev/ttyUSB0) ist nicht offen: antwortet nicht mehr; wird wieder geöffnet, sobald "
       "das Gerät zurück ist"},
      {1, PortGrund::anderer, "COM2 (/dev/ttyUSB0) ist nicht offen: lässt sich nicht öffnen"},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(portMeldung(f.portIndex, "/dev/ttyUSB0", f.grund).in(Sprache::deutsch), f.text);
  }
}

}  // namespace
