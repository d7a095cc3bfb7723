// SPDX-License-Identifier: GPL-3.0-or-later
// "Referenztakt kalibrieren": the dialog's figures and refusals, and the
// window's menu entry applying the new clock.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "dialoge.h"
#include "fenster_fixture.h"
#include "tuning/abstimmwort.h"
#include "ui/beschriftung.h"
#include "ui/takt_kalibrierung.h"

namespace {

// 20 m with the IF of 9 MHz subtracted: dial 14000000, VFO 5000000.
std::int32_t zwanzigMeter(std::int32_t skala) { return skala - 9000000; }

struct Erwartung {
  const char* eingabe;
  const char* neu;  // "-" when refused
  const char* aenderung;
  const char* meldung;  // part of the refusal, "" for none
};

void pruefen(TaktKalibrierung& d, const Erwartung& e) {
  SCOPED_TRACE(e.eingabe);
  d.Eingabe->setText(QString::fromUtf8(e.eingabe));
  EXPECT_EQ(d.NeuerTakt->text(), QString::fromUtf8(e.neu));
  EXPECT_EQ(d.Aenderung->text(), QString::fromUtf8(e.aenderung));
  EXPECT_EQ(d.Ok->isEnabled(), *e.meldung == '\0' && *e.eingabe != '\0');
  if (*e.meldung) {
    EXPECT_TRUE(d.Meldung->text().contains(QString::fromUtf8(e.meldung)))
        << d.Meldung->text().toStdString();
  } else {
    EXPECT_TRUE(d.Meldung->text().isEmpty()) << d.Meldung->text().toStdString();
  }
}

TEST(TaktKalibrierung, CounterShowsOldNewAndChangeAndRefusesTypingErrors) {
  TaktKalibrierung d(100000000, 14000000, zwanzigMeter);
  EXPECT_TRUE(d.Zaehler->isChecked());
  EXPECT_TRUE(d.Anleitung->text().contains("5.000.000 Hz")) << d.Anleitung->text().toStdString();
  EXPECT_EQ(d.AlterTakt->text(), "100.000.000 Hz");
  EXPECT_TRUE(d.Hinweis->text().contains("0,15 Hz")) << d.Hinweis->text().toStdString();
  const Erwartung faelle[] = {
      {"", "-", "-", ""},
      {"5000150", "100.003.000 Hz", "+3.000 Hz (+30,000 ppm)", ""},
      {"4999999,5", "99.999.990 Hz", "-10 Hz (-0,100 ppm)", ""},
      {"5000000", "100.000.000 Hz", "+0 Hz (+0,000 ppm)", ""},
      {"50001500", "-", "-", "1000 ppm"},
      {"5.000.150", "-", "-", "keine Frequenz in Hz"},
      {"-5000150", "-", "-", "keine Frequenz in Hz"},
  };
  for (const Erwartung& e : faelle) pruefen(d, e);
}

TEST(TaktKalibrierung, ZeroBeatTakesTheStationsFrequencyThroughTheIf) {
  TaktKalibrierung d(100000000, 14000000, zwanzigMeter);
  d.Schwebung->setChecked(true);
  EXPECT_TRUE(d.Anleitung->text().contains("14.000.000 Hz")) << d.Anleitung->text().toStdString();
  const Erwartung faelle[] = {
      // Station at 14000050 beats to zero at dial 14000000: V(K) / V(dial)
      // = 5000050 / 5000000.
      {"14000050", "100.001.000 Hz", "+1.000 Hz (+10,000 ppm)", ""},
      {"13999950", "99.999.000 Hz", "-1.000 Hz (-10,000 ppm)", ""},
      {"15000000", "-", "-", "1000 ppm"},
      {"14000050.5", "-", "-", "ganzen Hz"},
      {"9000000", "-", "-", "1000 ppm"},
  };
  for (const Erwartung& e : faelle) pruefen(d, e);
}

TEST(TaktKalibrierung, RefusesWhereNothingCanBeWorkedOut) {
  TaktKalibrierung null(100000000, 9000000, zwanzigMeter);  // VFO at 0 Hz
  pruefen(null, {"1000", "-", "-", "0 Hz oder kleiner"});
  TaktKalibrierung oben(2147483000, 14000000, zwanzigMeter);
  pruefen(oben, {"5000002", "-", "-", "außerhalb von 1 bis 2147483647 Hz"});
}

Antwort kalibrieren(bool schwebung, const QString& eingabe, bool ok) {
  return [=](QWidget* w) {
    auto* d = qobject_cast<TaktKalibrierung*>(w);
    ASSERT_NE(d, nullptr);
    if (schwebung)
      QTest::mouseClick(d->Schwebung, Qt::LeftButton, {}, QPoint(6, d->Schwebung->height() / 2));
    QTest::keyClicks(d->Eingabe, eingabe);
    if (ok) {
      QTest::keyClick(d->Eingabe, Qt::Key_Return);
    } else {
      QTest::keyClick(d->Eingabe, Qt::Key_Escape);
    }
  };
}

// The fixture's dial: 10100000 on 30 m with the IF added, VFO 19100000.
TEST_F(FensterTest, CalibrationFromTheMenuResendsForTheNewClockAndQuitSavesIt) {
  const QString vfoText = fenster.Label2->text();
  // Cancel changes nothing.
  mitDialogen([&] { menueWahl(fenster.Extras1, fenster.Kalibrieren1); },
              {kalibrieren(false, "19100573", false)});
  EXPECT_EQ(z.Taktfrequenz, 100000000);
  EXPECT_TRUE(port.bytes.empty());

  // Counter: 19100573 counted for 19100000 asked: 30 ppm high.
  const auto dialoge = mitDialogen([&] { menueWahl(fenster.Extras1, fenster.Kalibrieren1); },
                                   {kalibrieren(false, "19100573", true)});
  ASSERT_EQ(dialoge.size(), 1u);
  EXPECT_EQ(dialoge[0].titel, "Referenztakt kalibrieren");
  EXPECT_EQ(z.Taktfrequenz, 100003000);
  EXPECT_EQ(port.nachrichten(),
            std::vector<Nachricht>{abstimmnachricht(abstimmwort(19100000, 100003000))});
  EXPECT_EQ(fenster.Label2->text(), vfoText);
  EXPECT_EQ(z.Frequenz, 10100000);

  // Zero-beat on WWV's 10 MHz heard at this dial: V(K) = 19000000 against
  // V(dial) = 19100000 is far over the limit and refused; OK does nothing.
  port.bytes.clear();
  mitDialogen([&] { menueWahl(fenster.Extras1, fenster.Kalibrieren1); }, {[](QWidget* w) {
                kalibrieren(true, "10000000", true)(w);
                auto* d = static_cast<TaktKalibrierung*>(w);
                EXPECT_TRUE(d->isVisible());
                EXPECT_FALSE(d->Ok->isEnabled());
                d->reject();
              }});
  EXPECT_EQ(z.Taktfrequenz, 100003000);
  EXPECT_TRUE(port.bytes.empty());

  fenster.Button4->click();
  QFile datei(QString::fromStdString(cfg));
  ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
  const QList<QByteArray> zeilen = datei.readAll().split('\n');
  ASSERT_EQ(zeilen.size(), 20);
  EXPECT_EQ(zeilen[2], "Taktfrequenz     =100003000\r");
}

}  // namespace
