// SPDX-License-Identifier: GPL-3.0-or-later
// The core's German texts as the window shows them in English.
#include "ui/kerntexte.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "serial/port_meldung.h"
#include "settings/ea_fehler.h"
#include "tuning/fehler.h"
#include "ui/sprache.h"

namespace {

class KernTexte : public ::testing::Test {
 protected:
  KernTexte() { spracheSetzen(Sprache::englisch); }
  ~KernTexte() override { spracheSetzen(Sprache::deutsch); }
};

TEST_F(KernTexte, PatternsValuesAndNestedTexts) {
  const std::pair<std::string, QString> faelle[] = {
      {EKonvertierung("abc").what(), "'abc' is not a valid integer"},
      // What the operator typed stays as typed, even a text of the table.
      {EKonvertierung("Frequenz").what(), "'Frequenz' is not a valid integer"},
      {EKonvertierung("%1").what(), "'%1' is not a valid integer"},
      {EGleitkommaDivision().what(), "Floating-point division by zero"},
      {portMeldung(1, "/dev/ttyUSB0", PortGrund::belegt),
       "COM2 (/dev/ttyUSB0) is not open: held by another program"},
      {portMeldung(3, "/dev/ttyS3", PortGrund::offen), "COM4 (/dev/ttyS3) is open"},
      {portMeldung(0, "", PortGrund::keinerGewaehlt), "No port chosen"},
      {EAFehler(101).what(), "Disk full"},
      {EAFehler::ohneMeldung(5).what(), "I/O error 5"},
      {EAFehler::nichtGelesen(kZeileZuLang).what(),
       "vfo.cfg was not read completely at start and is not overwritten: line longer than 64 "
       "KiB"},
      {"&ZF = 9.000.000 Hz", "&IF = 9.000.000 Hz"},
      {"kein Text des Kerns", "kein Text des Kerns"},
  };
  for (const auto& [deutsch, englisch] : faelle) {
    EXPECT_EQ(kernText(QString::fromStdString(deutsch)), englisch) << deutsch;
  }
  spracheSetzen(Sprache::deutsch);
  for (const auto& [deutsch, englisch] : faelle) {
    EXPECT_EQ(kernText(QString::fromStdString(deutsch)), QString::fromStdString(deutsch));
  }
}

}  // namespace
