// SPDX-License-Identifier: GPL-3.0-or-later
// "Referenztakt kalibrieren": the dialog's figures and refusals, and the
// window's menu entry applying the new clock, also while the control port
// tunes on.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "dialoge.h"
#include "fenster_fixture.h"
#include "kalibrierung/qt/takt_kalibrierung.h"
#include "texte/zahlform.h"
#include "tuning/abstimmwort.h"
#include "fenster/qt/beschriftung.h"

namespace {

// 20 m with the IF of 9 MHz subtracted: dial 14000000, VFO 5000000.
class KalibrierungTest : public FensterTest {
 protected:
  KalibrierungTest() {
    z.Frequenz = 14000000;
    z.ZfAddieren = false;
  }
  void taktSetzen(std::int32_t takt) { z.Taktfrequenz = takt; }
};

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

TEST_F(KalibrierungTest, CounterShowsOldNewAndChangeAndRefusesTypingErrors) {
  TaktKalibrierung d(fenster.abstimmung());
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

TEST_F(KalibrierungTest, ZeroBeatTakesTheStationsFrequencyThroughTheIf) {
  TaktKalibrierung d(fenster.abstimmung());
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

TEST_F(KalibrierungTest, RefusesWhereNothingCanBeWorkedOut) {
  z.Frequenz = 9000000;  // VFO at 0 Hz
  TaktKalibrierung null(fenster.abstimmung());
  pruefen(null, {"1000", "-", "-", "0 Hz oder kleiner"});
  z.Frequenz = 14000000;
  taktSetzen(2147483000);
  TaktKalibrierung oben(fenster.abstimmung());
  pruefen(oben, {"5000002", "-", "-", "außerhalb von 1 bis 2147483647 Hz"});
}

// The core's numbers are the ones QLocale wrote in the dialog before, in
// both languages: grouping, decimal separator, signs and the rounding of an
// exact half.
TEST(Zahlform, WritesNumbersAsQLocaleDoes) {
  const std::int64_t ganze[] = {0, 7, -10, 999, 1000, -1000, 100002996, 2147483647,
                                -2147483648LL, 1234567890123LL};
  const std::pair<double, int> dezimale[] = {
      {0.0, 3},     {-0.0, 3},       {29.96, 3},     {-29.96, 3},   {-0.0001, 3},
      {0.0625, 3},  {0.0635, 3},     {1000.0, 3},    {12345678.125, 3}, {0.15, 2},
      {0.3, 2},     {15000000.0, 2}, {0.005, 2},     {2.5e-7, 3},   {999.9995, 3},
      {-0.1, 3},    {0.046566, 3},   {1e-300, 2},
  };
  for (const auto& [sprache, locale] :
       {std::pair{Sprache::deutsch, QLocale(QLocale::German, QLocale::Germany)},
        std::pair{Sprache::englisch, QLocale(QLocale::English, QLocale::UnitedKingdom)}}) {
    for (const std::int64_t z : ganze) {
      EXPECT_EQ(zahlText(z, sprache), locale.toString(static_cast<qlonglong>(z)).toStdString());
    }
    for (const auto& [wert, stellen] : dezimale) {
      EXPECT_EQ(zahlText(wert, stellen, sprache), locale.toString(wert, 'f', stellen).toStdString())
          << wert;
    }
  }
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

// A station program tunes while the dialog is open: the dialog follows the
// dial, and an oscillator 30 ppm high counted at the new frequency gives
// the clock 30 ppm high, not one off by the retuning as well.
TEST_F(FensterTest, CalibrationFollowsTheDialWhileOpen) {
  const auto warteAuf = [](QLabel* text, const QString& teil) {
    for (int i = 0; i < 100 && !text->text().contains(teil); ++i) QTest::qWait(20);
    return text->text().contains(teil);
  };
  mitDialogen([&] { menueWahl(fenster.Extras1, fenster.Kalibrieren1); },
              {[&](QWidget* w) {
                auto* d = qobject_cast<TaktKalibrierung*>(w);
                ASSERT_NE(d, nullptr);
                EXPECT_TRUE(d->Anleitung->text().contains("19.100.000 Hz"));
                // Typed for the VFO before, then retuned: refused until typed again.
                QTest::keyClicks(d->Eingabe, "19100573");
                fenster.befehl([&] { fenster.abstimmung().skalaSetzen(10100500); });
                EXPECT_TRUE(warteAuf(d->Anleitung, "19.100.500 Hz")) << d->Anleitung->text().toStdString();
                EXPECT_FALSE(d->Ok->isEnabled());
                EXPECT_TRUE(d->Meldung->text().contains("Abstimmung hat sich geändert"));
                d->Eingabe->clear();
                QTest::keyClicks(d->Eingabe, "19101073.015");
                EXPECT_EQ(d->NeuerTakt->text(), "100.003.000 Hz");
                QTest::keyClick(d->Eingabe, Qt::Key_Return);
              }});
  EXPECT_EQ(z.Taktfrequenz, 100003000);
  EXPECT_EQ(port.nachrichten().back(), abstimmnachricht(abstimmwort(19100500, 100003000)));
}

}  // namespace
