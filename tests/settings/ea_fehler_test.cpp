// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ea_fehler.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(EAFehler, MessageOfEachCode) {
  const struct {
    int code;
    const char* meldung;
  } faelle[] = {
      {2, "Datei nicht gefunden"},
      {3, "Ungültiger Dateiname"},
      {4, "Zu viele geöffnete Dateien"},
      {5, "Dateizugriff verweigert"},
      {100, "Versuch hinter dem Dateiende zu lesen"},
      {101, "Zu wenig Speicherplatz"},
      {106, "Ungültige numerische Eingabe"},
      // Codes without a message of their own.
      {0, "E/A-Fehler 0"},
      {1, "E/A-Fehler 1"},
      {21, "E/A-Fehler 21"},
      {102, "E/A-Fehler 102"},
      {-7, "E/A-Fehler -7"},
  };
  for (const auto& f : faelle) {
    const EAFehler fehler(f.code);
    EXPECT_STREQ(fehler.what(), f.meldung) << f.code;
    EXPECT_EQ(fehler.code(), f.code);
  }
}

TEST(EAFehler, SystemCodeWithoutMessageKeepsItsNumberEvenWhereItMatchesOne) {
  const EAFehler fehler = EAFehler::ohneMeldung(5);
  EXPECT_STREQ(fehler.what(), "E/A-Fehler 5");
  EXPECT_EQ(fehler.code(), 5);
}

}  // namespace
