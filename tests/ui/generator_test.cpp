// SPDX-License-Identifier: GPL-3.0-or-later
// "Generator ..." in the Qt window: a refused value says which and why and
// changes nothing; the new values go out at once, and quit saves them in the
// same 19 lines.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "dialoge.h"
#include "fenster_fixture.h"
#include "generator/qt/generator_einstellung.h"
#include "tuning/abstimmwort.h"

namespace {

// Drives the generator dialog from the menu to its effects on the stored values, the port and the
// configuration file. mitDialogen runs the menu choice and passes the dialog that opens to the
// handler, which works it like an operator and has to end it by reject() or Return. The effects
// are checked only after that. The cast helper reports a wrong dialog type but still returns null,
// so each handler asserts the pointer again before using it.
GeneratorEinstellung* generator(QWidget* w) {
  auto* d = qobject_cast<GeneratorEinstellung*>(w);
  EXPECT_NE(d, nullptr);
  return d;
}

// The fixture's dial: 10100000 on 30 m with the IF added, VFO 19100000.
TEST_F(FensterTest, GeneratorRefusesWhatTheFileWouldNotReadAndChangesNothing) {
  const Generatorwerte vorher = generatorwerte(z);
  mitDialogen([&] { menueWahl(fenster.Extras1, fenster.Generator1); },
              {[](QWidget* w) {
                GeneratorEinstellung* d = generator(w);
                ASSERT_NE(d, nullptr);
                EXPECT_FALSE(d->Meldung->isVisible());
                // The check runs on the text change itself, before any Return; the dots make the
                // entry no whole number.
                d->Felder[kFeldBand0 + 2]->setText("7.030.000");
                EXPECT_TRUE(d->Meldung->isVisible());
                EXPECT_EQ(d->Meldung->text(),
                          "Voreinstellung 40 m: \"7.030.000\" ist keine ganze Zahl von -2147483648 "
                          "bis 2147483647 (oder hexadezimal mit $ oder 0x).");
                EXPECT_FALSE(d->Ok->isEnabled());
                // With OK disabled, Return must not close the dialog either, so reject() has to
                // end it.
                QTest::keyClick(d->Felder[kFeldBand0 + 2], Qt::Key_Return);
                EXPECT_TRUE(d->isVisible());
                d->reject();
              }});
  EXPECT_EQ(generatorwerte(z), vorher);
  EXPECT_TRUE(port.bytes.empty());
}

TEST_F(FensterTest, GeneratorValuesGoOutAtOnceAndQuitSavesThem) {
  mitDialogen([&] { menueWahl(fenster.Extras1, fenster.Generator1); },
              {[](QWidget* w) {
                GeneratorEinstellung* d = generator(w);
                ASSERT_NE(d, nullptr);
                EXPECT_EQ(d->Baustein->currentText(), "Si5351A (100 MHz)");
                d->Baustein->setFocus();
                QTest::keyClick(d->Baustein, Qt::Key_Up);  // "AD9851 (30 MHz x 6 = 180 MHz)"
                EXPECT_EQ(d->Felder[kFeldTakt]->text(), "180000000");
                d->Felder[kFeldZwischenfrequenz]->setText("$A344E0");  // 10700000
                d->ZfAddieren[0]->setChecked(false);  // 160 m: subtracted from now on
                QTest::keyClick(d->Felder[kFeldZwischenfrequenz], Qt::Key_Return);
              }});
  EXPECT_EQ(z.Taktfrequenz, 180000000);
  // The dial stays at 10100000 and 30 m still adds, as only 160 m was switched: 10100000 +
  // 10700000 = 20800000 Hz, in exactly one message.
  EXPECT_EQ(port.nachrichten(),
            std::vector<Nachricht>{abstimmnachricht(abstimmwort(10100000 + 10700000, 180000000))});
  EXPECT_EQ(fenster.Button5->text(), "&ZF = 10.700.000 Hz");

  fenster.Button4->click();
  QFile datei(QString::fromStdString(cfg));
  ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
  const QList<QByteArray> zeilen = datei.readAll().split('\n');
  // 19 lines each end in \r\n, so splitting at \n leaves an empty 20th piece and a \r on the
  // others.
  ASSERT_EQ(zeilen.size(), 20);
  EXPECT_EQ(zeilen[2], "Taktfrequenz     =180000000\r");
  EXPECT_EQ(zeilen[3], "Zwischenfrequenz =10700000\r");
  // 14 is binary 1110: bit 0, for 160 m, is clear.
  EXPECT_EQ(zeilen[14], "ZF-Addition      =14\r");
}

}  // namespace
