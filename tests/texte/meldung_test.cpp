// SPDX-License-Identifier: GPL-3.0-or-later
// The core's messages, worded in both languages from the built-in
// translation.
#include "texte/meldung.h"

#include <gtest/gtest.h>

#include "serial/port_meldung.h"
#include "settings/ea_fehler.h"
#include "tuning/fehler.h"
#include "tuning/frequenztext.h"

namespace {

TEST(Meldung, WordedInEitherLanguageWithItsValues) {
  const std::pair<Meldung, std::string> faelle[] = {
      {EKonvertierung("abc").meldung(), "'abc' is not a valid integer"},
      // What the operator typed stays as typed, even a text of the catalogue
      // or a placeholder.
      {EKonvertierung("Frequenz").meldung(), "'Frequenz' is not a valid integer"},
      {EKonvertierung("%1").meldung(), "'%1' is not a valid integer"},
      {EGleitkommaDivision().meldung(), "Floating-point division by zero"},
      {portMeldung(1, "/dev/ttyUSB0", PortGrund::belegt),
       "COM2 (/dev/ttyUSB0) is not open: held by another program"},
      {portMeldung(3, "/dev/ttyS3", PortGrund::offen), "COM4 (/dev/ttyS3) is open"},
      {portMeldung(0, "", PortGrund::keinerGewaehlt), "No port chosen"},
      {EAFehler(101).meldung(), "Disk full"},
      {EAFehler::ohneMeldung(5).meldung(), "I/O error 5"},
      {EAFehler::nichtGelesen(kZeileZuLang).meldung(),
       "vfo.cfg was not read completely at start and is not overwritten: line longer than 64 "
       "KiB"},
      {zfKnopfText(9000000), "&IF = 9,000,000 Hz"},
      {Meldung(VFO_TEXT("Kern", "kein Text des Katalogs")), "kein Text des Katalogs"},
  };
  for (const auto& [meldung, englisch] : faelle) {
    EXPECT_EQ(meldung.in(Sprache::englisch), englisch) << meldung.in(Sprache::deutsch);
  }
  EXPECT_EQ(EKonvertierung("%1").meldung().in(Sprache::deutsch), "'%1' ist kein gültiger Integerwert");
  EXPECT_EQ(portMeldung(1, "/dev/ttyUSB0", PortGrund::belegt).in(Sprache::deutsch),
            "COM2 (/dev/ttyUSB0) ist nicht offen: von einem anderen Programm belegt");
  EXPECT_EQ(EAFehler::nichtGelesen(kZeileZuLang).what(),
            std::string("vfo.cfg wurde beim Start nicht vollständig gelesen und wird nicht "
                        "überschrieben: Zeile länger als 64 KiB"));
}

TEST(Meldung, TheChosenLanguageWordsItAndEqualValuesCompareEqual) {
  const Meldung m = portMeldung(0, "/dev/ttyS0", PortGrund::keinGeraet);
  spracheSetzen(Sprache::englisch);
  EXPECT_EQ(m.wortlaut(), "COM1 (/dev/ttyS0) is not open: no such device");
  spracheSetzen(Sprache::deutsch);
  EXPECT_EQ(m.wortlaut(), "COM1 (/dev/ttyS0) ist nicht offen: kein solches Gerät");
  EXPECT_EQ(m, portMeldung(0, "/dev/ttyS0", PortGrund::keinGeraet));
  EXPECT_FALSE(m == portMeldung(0, "/dev/ttyS1", PortGrund::keinGeraet));
  EXPECT_FALSE(m == portMeldung(0, "/dev/ttyS0", PortGrund::belegt));
  EXPECT_TRUE(Meldung().leer());
  EXPECT_FALSE(Meldung::woertlich("x").leer());
}

}  // namespace
