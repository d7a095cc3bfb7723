// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse wheel over the "Frequenz" group: the digit under the pointer
// turns, elsewhere in the group one step. Positions come from the dial
// label's font and text, as the operator sees them.
#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QWheelEvent>
#include <limits>

#include "dialoge.h"
#include "fenster_fixture.h"
#include "tuning/frequenztext.h"
#include "fenster/qt/beschriftung.h"
#include "fenster/qt/radio_gruppe.h"
#include "fenster/qt/sprache.h"

namespace {

using Nachrichten = std::vector<Nachricht>;
constexpr std::int32_t kZf = 9000000;  // added on 30 m at start-up
constexpr int kRaste = 120;

class SkalenradTest : public FensterTest {
 protected:
  QGroupBox* gruppe() const { return fenster.GroupBox1; }

  // The middle of character `zeichen` of the dial text, in the group's
  // coordinates, from the label's font laid out over the whole text.
  QPoint zeichenMitte(int zeichen) const {
    const QFontMetrics m = fenster.Label1->fontMetrics();
    const QString text = fenster.Label1->text();
    const int links = m.horizontalAdvance(text.left(zeichen));
    const int rechts = m.horizontalAdvance(text.left(zeichen + 1));
    return fenster.Label1->mapToParent(QPoint((links + rechts) / 2, fenster.Label1->height() / 2));
  }
  // One digit's width to the left of the leading digit, where the next place up is.
  QPoint vorDerErstenZiffer() const {
    const int erste = static_cast<int>(fenster.Label1->text().indexOf(QRegularExpression("[0-9]")));
    return zeichenMitte(erste) - QPoint(fenster.Label1->fontMetrics().horizontalAdvance(u'0'), 0);
  }

  // A wheel turned with the pointer at `punkt` of the group: the widget
  // under it gets the event as from the window system, so an event it leaves
  // goes on to its parents.
  void rad(QPoint punkt, QPoint winkel, QPoint pixel = {}, bool invertiert = false) {
    const QPoint imFenster = gruppe()->mapTo(&fenster, punkt);
    QWidget* ziel = fenster.childAt(imFenster);
    if (!ziel) ziel = &fenster;
    const QPointF lokal = ziel->mapFrom(&fenster, imFenster);
    QWheelEvent e(lokal, ziel->mapToGlobal(lokal), pixel, winkel, Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, invertiert);
    QSpontaneKeyEvent::setSpontaneous(&e);
    QApplication::instance()->notify(ziel, &e);
  }
  void raste(QPoint punkt, int rasten = 1) { rad(punkt, QPoint(0, rasten * kRaste)); }

  // Starts over at `frequenz`, as a command leaves the window.
  void skalaAuf(std::int32_t frequenz) {
    z.Frequenz = frequenz;
    fenster.skalaZeigen(frequenz);
    port.bytes.clear();
  }

  void erwarteGesendet(std::int32_t frequenz) {
    EXPECT_EQ(z.Frequenz, frequenz);
    EXPECT_EQ(skala(), skalaText(frequenz));
    EXPECT_EQ(vfo(), vfoText(frequenz + kZf));
    EXPECT_EQ(port.nachrichten(), Nachrichten{nachrichtFuer(frequenz + kZf)});
  }

  // The ground at the top of character `zeichen`'s field, above the digits.
  QColor grundUeber(const QImage& bild, int zeichen) const {
    return bild.pixelColor(zeichenMitte(zeichen).x(), fenster.Label1->y() + 1);
  }
};

TEST_F(SkalenradTest, OneNotchOverEachDigitMovesByItsPlace) {
  struct Fall {
    int zeichen;  // in "10.100.000 Hz"; -1: before the leading digit
    std::int32_t stelle;
  };
  const Fall faelle[] = {
      {-1, 100000000}, {0, 10000000}, {1, 1000000}, {3, 100000}, {4, 10000},
      {5, 1000},       {7, 100},      {8, 10},      {9, 1},
  };
  for (const Fall& f : faelle) {
    for (const int richtung : {1, -1}) {
      SCOPED_TRACE(std::to_string(f.stelle) + (richtung > 0 ? " up" : " down"));
      skalaAuf(10100000);
      ASSERT_EQ(skala(), "10.100.000 Hz");
      const QPoint punkt = f.zeichen < 0 ? vorDerErstenZiffer() : zeichenMitte(f.zeichen);
      if (f.stelle == 100000000 && richtung > 0) {
        // 110.100.000 Hz is beyond the limit: the box, nothing sent.
        const auto dialoge = mitDialogen([&] { raste(punkt, richtung); }, {okKnopf()});
        ASSERT_EQ(dialoge.size(), 1u);
        EXPECT_EQ(dialoge[0].titel, "Fehler");
        EXPECT_EQ(dialoge[0].text, "Frequenz zu groß! Diese Frequenz liegt über dem Maximumwert");
        EXPECT_EQ(skala(), "110.100.000 Hz");
        EXPECT_EQ(vfo(), "VFO = 119.100.000 Hz");
        EXPECT_TRUE(port.bytes.empty());
        continue;
      }
      raste(punkt, richtung);
      erwarteGesendet(10100000 + richtung * f.stelle);
    }
  }
}

TEST_F(SkalenradTest, BetweenDigitsAndElsewhereInTheGroupOneStep) {
  struct Fall {
    const char* wo;
    std::function<QPoint()> punkt;
  };
  const Fall faelle[] = {
      {"first dot", [&] { return zeichenMitte(2); }},
      {"second dot", [&] { return zeichenMitte(6); }},
      {"Hz", [&] { return zeichenMitte(12); }},
      {"VFO text", [&] { return fenster.Label2->geometry().center(); }},
      {"group ground", [&] { return QPoint(gruppe()->width() - 10, gruppe()->height() - 10); }},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.wo);
    skalaAuf(10100000);
    raste(f.punkt());
    erwarteGesendet(10100100);
    port.bytes.clear();
    raste(f.punkt(), -1);
    erwarteGesendet(10100000);
  }
  // Outside the group the wheel does nothing.
  port.bytes.clear();
  rad(fenster.RadioGroup1->geometry().center() - gruppe()->pos(), QPoint(0, kRaste));
  EXPECT_EQ(z.Frequenz, 10100000);
  EXPECT_TRUE(port.bytes.empty());
}

TEST_F(SkalenradTest, WrapsAtTheThirtyTwoBitLimit) {
  fenster.abstimmung().zfSchalten(false);  // VFO = dial
  z.Endfrequenz = std::numeric_limits<std::int32_t>::max();
  struct Fall {
    std::int32_t von;
    std::function<QPoint()> punkt;
    int rasten;
    std::int32_t nach;
  };
  const Fall faelle[] = {
      // "2147.483.000 Hz": the thousands, the leading digit; no place before it.
      {2147483000, [&] { return zeichenMitte(7); }, 1, -2147483296},
      {2147483000, [&] { return zeichenMitte(0); }, 1, -1147484296},
      {2147483000, [&] { return vorDerErstenZiffer(); }, 1, 2147483100},
      {-2147483296, [&] { return zeichenMitte(8); }, -1, 2147483000},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.von) + " to " + std::to_string(f.nach));
    skalaAuf(f.von);
    raste(f.punkt(), f.rasten);
    EXPECT_EQ(z.Frequenz, f.nach);
    EXPECT_EQ(skala(), skalaText(f.nach));
    EXPECT_EQ(port.nachrichten(), Nachrichten{nachrichtFuer(f.nach)});
  }
}

TEST_F(SkalenradTest, PartialDeltasAddUpToWholeNotches) {
  const QPoint zehner = zeichenMitte(8);
  for (int i = 0; i < 3; ++i) rad(zehner, QPoint(0, 40));
  erwarteGesendet(10100010);  // three thirds: one notch, one message

  port.bytes.clear();
  rad(zehner, QPoint(0, 100));
  EXPECT_TRUE(port.bytes.empty());
  rad(zehner, QPoint(0, 260));  // 360: three notches in one command
  erwarteGesendet(10100040);

  // A touchpad that reports pixels only: 15 pixels are a notch.
  port.bytes.clear();
  for (int i = 0; i < 3; ++i) rad(zehner, QPoint(), QPoint(0, -5));
  erwarteGesendet(10100030);

  // What was turned over one digit does not finish a notch on another.
  port.bytes.clear();
  rad(zehner, QPoint(0, 100));
  rad(zeichenMitte(9), QPoint(0, 100));
  EXPECT_TRUE(port.bytes.empty());
  rad(zeichenMitte(9), QPoint(0, 20));
  erwarteGesendet(10100031);
}

TEST_F(SkalenradTest, InvertedDeltasTurnTheKnobTheWayTheHandDoes) {
  const QPoint hunderter = zeichenMitte(7);
  rad(hunderter, QPoint(0, -kRaste), {}, true);
  erwarteGesendet(10100100);
  port.bytes.clear();
  rad(hunderter, QPoint(0, kRaste), {}, true);
  erwarteGesendet(10100000);
}

TEST_F(SkalenradTest, TheDigitUnderThePointerIsMarkedAndTheMarkFollowsIt) {
  // The group as it looks with the pointer elsewhere.
  const QPoint draussen = fenster.Button1->geometry().center();
  QTest::mouseMove(fenster.centralWidget(), draussen);
  const QImage ohne = gruppe()->grab().toImage();
  const auto markiert = [&](int zeichen) {
    QApplication::processEvents();
    return grundUeber(gruppe()->grab().toImage(), zeichen) != grundUeber(ohne, zeichen);
  };
  const std::vector<int> ziffern{0, 1, 3, 4, 5, 7, 8, 9};
  for (const int zeichen : ziffern) {
    SCOPED_TRACE(zeichen);
    QTest::mouseMove(gruppe(), zeichenMitte(zeichen));
    for (const int andere : ziffern) EXPECT_EQ(markiert(andere), andere == zeichen) << andere;
  }
  QTest::mouseMove(gruppe(), zeichenMitte(6));  // a dot: no digit
  for (const int andere : ziffern) EXPECT_FALSE(markiert(andere)) << andere;

  // After a notch that adds a digit, the mark is on the digit now under the pointer.
  skalaAuf(9999000);
  QTest::mouseMove(gruppe(), zeichenMitte(4));  // "9.999.000": the thousands
  raste(zeichenMitte(4));
  EXPECT_EQ(skala(), "10.000.000 Hz");
  EXPECT_TRUE(markiert(4));
  EXPECT_FALSE(markiert(5));

  QTest::mouseMove(fenster.centralWidget(), draussen);  // the pointer leaves
  for (const int andere : ziffern) EXPECT_FALSE(markiert(andere)) << andere;
}

TEST_F(SkalenradTest, TooltipTellsTheWheelAndTheAccessibleNameTheFrequency) {
  EXPECT_EQ(gruppe()->toolTip(),
            "Mausrad: über einer Ziffer ändert jede Raste diese Stelle, sonst einen Schritt");
  // The tooltip follows a change of language.
  oberflaechenSprache(Sprache::englisch);
  QApplication::processEvents();
  EXPECT_EQ(gruppe()->toolTip(),
            "Mouse wheel: over a digit each notch changes that place, elsewhere one step");
  oberflaechenSprache(Sprache::deutsch);
  QApplication::processEvents();
  EXPECT_EQ(gruppe()->toolTip(),
            "Mausrad: über einer Ziffer ändert jede Raste diese Stelle, sonst einen Schritt");
  raste(zeichenMitte(5));
  QAccessibleInterface* skala = QAccessible::queryAccessibleInterface(fenster.Label1);
  ASSERT_NE(skala, nullptr);
  EXPECT_EQ(skala->text(QAccessible::Name), "10.101.000 Hz");
}

}  // namespace
