// SPDX-License-Identifier: GPL-3.0-or-later
// The window's controls and menus running the tuning commands.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <functional>
#include <stdexcept>

#include "dialoge.h"
#include "fenster_fixture.h"
#include "tuning/fehler.h"
#include "tuning/frequenztext.h"
#include "tuning/tabellen.h"
#include "fenster/qt/beschriftung.h"
#include "fenster/qt/radio_gruppe.h"

namespace {

using Nachrichten = std::vector<Nachricht>;
constexpr std::int32_t kZf = 9000000;  // added on 30 m, subtracted on 17 m and 20 m

TEST_F(FensterTest, UpAndDownFromButtonsMenuAndKeys) {
  struct Fall {
    const char* wie;
    std::function<void()> ausloesen;
    std::int32_t frequenz;
    const char* skala;
    const char* vfo;
  };
  const Fall faelle[] = {
      {"F3", [&] { taste(Qt::Key_F3); }, 10100100, "10.100.100 Hz", "VFO = 19.100.100 Hz"},
      {"F4", [&] { taste(Qt::Key_F4); }, 10100000, "10.100.000 Hz", "VFO = 19.100.000 Hz"},
      {"Button2", [&] { klicken(fenster.Button2); }, 10099900, "10.099.900 Hz", "VFO = 19.099.900 Hz"},
      {"Button1", [&] { klicken(fenster.Button1); }, 10100000, "10.100.000 Hz", "VFO = 19.100.000 Hz"},
      {"menu Up", [&] { menueWahl(fenster.Frequenz1, fenster.Up1); }, 10100100, "10.100.100 Hz",
       "VFO = 19.100.100 Hz"},
      {"menu Down", [&] { menueWahl(fenster.Frequenz1, fenster.Down1); }, 10100000, "10.100.000 Hz",
       "VFO = 19.100.000 Hz"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.wie);
    port.bytes.clear();
    f.ausloesen();
    EXPECT_EQ(z.Frequenz, f.frequenz);
    EXPECT_EQ(skala(), f.skala);
    EXPECT_EQ(vfo(), f.vfo);
    EXPECT_EQ(port.nachrichten(), Nachrichten{nachrichtFuer(f.frequenz + kZf)});
  }
}

TEST_F(FensterTest, StepKeysRoundAndSendTwiceOnAChangeOnceOtherwise) {
  struct Fall {
    Qt::Key taste;
    int vonSchritt;
    std::int32_t von;
    int schritt;
    std::int32_t weite;
    std::int32_t frequenz;
    std::size_t gesendet;
  };
  const Fall faelle[] = {
      {Qt::Key_F7, 3, 14123456, 0, 100000, 14100000, 2},
      {Qt::Key_F8, 3, 14123456, 1, 10000, 14120000, 2},
      {Qt::Key_F9, 3, 14123456, 2, 1000, 14123000, 2},
      {Qt::Key_F10, 0, 14000050, 3, 100, 14000000, 2},
      {Qt::Key_F10, 3, -150, 3, 100, -100, 1},  // toward zero, step unchanged
      {Qt::Key_F11, 3, 14123456, 4, 10, 14123450, 2},
      {Qt::Key_F12, 3, 14123456, 5, 1, 14123456, 0},  // the 1 Hz step only sets the step
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(QKeySequence(f.taste).toString().toStdString() + " from " + std::to_string(f.von));
    fenster.abstimmung().schrittWaehlen(f.vonSchritt);
    z.Frequenz = f.von;
    const std::string skalaVorher = skala();
    port.bytes.clear();

    taste(f.taste);

    EXPECT_EQ(fenster.RadioGroup1->ItemIndex(), f.schritt);
    EXPECT_EQ(z.Schrittweite, f.weite);
    EXPECT_EQ(z.Frequenz, f.frequenz);
    if (f.gesendet == 0) {
      EXPECT_EQ(skala(), skalaVorher);
      EXPECT_TRUE(port.bytes.empty());
    } else {
      EXPECT_EQ(skala(), skalaText(f.frequenz));
      EXPECT_EQ(port.nachrichten(), Nachrichten(f.gesendet, nachrichtFuer(f.frequenz + kZf)));
    }
  }
}

TEST_F(FensterTest, SeventeenMetresUpThenHundredKilohertzFromTheMenuKey) {
  klicken(fenster.RadioGroup1->item(0));
  klicken(fenster.RadioGroup2->item(5));
  EXPECT_EQ(z.Frequenz, 18068000);  // the preset stays unrounded
  taste(Qt::Key_F3);
  EXPECT_EQ(z.Frequenz, 18168000);
  port.bytes.clear();

  taste(Qt::Key_F7);

  EXPECT_EQ(z.Frequenz, 18100000);
  EXPECT_EQ(skala(), "18.100.000 Hz");
  EXPECT_EQ(port.nachrichten(), Nachrichten{nachrichtFuer(18100000 - kZf)});
}

TEST_F(FensterTest, StepMenuEntrySendsTwiceRadioItemOnceSelectedItemNothing) {
  menueWahl(fenster.Schrittweite1, fenster.N10kHz1);
  EXPECT_EQ(fenster.RadioGroup1->ItemIndex(), 1);
  EXPECT_EQ(port.nachrichten(), Nachrichten(2, nachrichtFuer(10100000 + kZf)));

  port.bytes.clear();
  klicken(fenster.RadioGroup1->item(4));
  EXPECT_EQ(z.Schrittweite, 10);
  EXPECT_EQ(port.nachrichten(), Nachrichten{nachrichtFuer(10100000 + kZf)});

  // Neither group reacts to its selected item: the band is not set back.
  taste(Qt::Key_F3);
  port.bytes.clear();
  klicken(fenster.RadioGroup1->item(4));
  klicken(fenster.RadioGroup2->item(3));
  EXPECT_EQ(z.Frequenz, 10100010);
  EXPECT_TRUE(port.bytes.empty());
  EXPECT_TRUE(fenster.RadioGroup2->item(3)->isChecked());
}

TEST_F(FensterTest, BandChoiceSetsPresetAndTheBandsIfSign) {
  struct Fall {
    std::int32_t maske;
    int band;
    bool addiert;
    std::int32_t vfo;
    const char* skala;
    const char* vfoText;
  };
  const Fall faelle[] = {
      {15, 0, true, 10800000, "1.800.000 Hz", "VFO = 10.800.000 Hz"},
      {15, 3, true, 19100000, "10.100.000 Hz", "VFO = 19.100.000 Hz"},
      {15, 4, false, 5000000, "14.000.000 Hz", "VFO = 5.000.000 Hz"},
      {256, 8, true, 37000000, "28.000.000 Hz", "VFO = 37.000.000 Hz"},
      {256, 0, false, -7200000, "1.800.000 Hz", "VFO = -7.200.000 Hz"},
  };
  z.Endfrequenz = 40000000;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.maske) + ", " + kBaender[static_cast<std::size_t>(f.band)].beschriftung);
    fenster.abstimmung().bandWaehlen(-1);
    z.ZfAddition = f.maske;
    port.bytes.clear();

    klicken(fenster.RadioGroup2->item(f.band));

    EXPECT_EQ(fenster.RadioGroup2->ItemIndex(), f.band);
    EXPECT_EQ(z.Frequenz, kBaender[static_cast<std::size_t>(f.band)].vorgabe);
    EXPECT_EQ(z.ZfAddieren, f.addiert);
    EXPECT_EQ(skala(), f.skala);
    EXPECT_EQ(vfo(), f.vfoText);
    EXPECT_EQ(port.nachrichten(), Nachrichten{nachrichtFuer(f.vfo)});
  }
}

TEST_F(FensterTest, FrequencyEntryAcceptedCancelledOrRejected) {
  struct Fall {
    const char* wie;
    Antwort antwort;
    std::int32_t frequenz;
    std::size_t gesendet;
    const char* fehler;  // text of the error display, or nullptr
  };
  const Fall faelle[] = {
      {"typed", eingeben("7050000"), 7050000, 1, nullptr},
      {"leading blank", eingeben(" 14000000"), 14000000, 1, nullptr},
      {"hexadecimal", eingeben("$D59F80"), 14000000, 1, nullptr},
      {"Abbrechen", abbrechenKnopf(), 14000000, 1, nullptr},
      {"Escape", escape(), 14000000, 1, nullptr},
      {"close box", schliessen(), 14000000, 1, nullptr},
      {"dial format", eingeben("14.000.000"), 14000000, 0,
       "'14.000.000' ist kein gültiger Integerwert."},
      {"trailing blank", eingeben("7000000 "), 14000000, 0,
       "'7000000 ' ist kein gültiger Integerwert."},
      {"empty", eingeben(""), 14000000, 0, "'' ist kein gültiger Integerwert."},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.wie);
    const std::string skalaVorher = skala();
    port.bytes.clear();
    std::vector<Antwort> antworten{f.antwort};
    if (f.fehler) antworten.push_back(okKnopf());

    const auto dialoge = mitDialogen([&] { taste(Qt::Key_F2); }, antworten);

    ASSERT_EQ(dialoge.size(), antworten.size());
    EXPECT_EQ(dialoge[0].titel, "Frequenz");
    EXPECT_EQ(z.Frequenz, f.frequenz);
    EXPECT_EQ(port.nachrichten(), Nachrichten(f.gesendet, nachrichtFuer(f.frequenz + kZf)));
    if (f.fehler) {
      EXPECT_EQ(skala(), skalaVorher);
      EXPECT_EQ(dialoge[1].titel, "Vfo");
      EXPECT_EQ(dialoge[1].text.toStdString(), f.fehler);
      EXPECT_EQ(dialoge[1].symbol, QMessageBox::Critical);
      EXPECT_EQ(dialoge[1].knoepfe, 1);
    } else {
      EXPECT_EQ(skala(), skalaText(f.frequenz));
    }
  }
}

TEST_F(FensterTest, EntryDialogOffersTheValueSelectedInTheScreenCentre) {
  bool geprueft = false;
  mitDialogen([&] { klicken(fenster.Button3); },
              {[&](QWidget* d) {
                auto* zeile = d->findChild<QLineEdit*>();
                EXPECT_EQ(d->windowTitle(), "Frequenz");
                EXPECT_EQ(d->findChild<QLabel*>()->text(), "Frequenz in Hz eingeben!");
                EXPECT_EQ(zeile->text(), "10100000");
                EXPECT_EQ(zeile->selectedText(), "10100000");
                EXPECT_EQ(zeile->maxLength(), 255);
                EXPECT_EQ(d->focusWidget(), zeile);
                QStringList knoepfe;
                for (auto* k : d->findChildren<QPushButton*>())
                  knoepfe << k->text() + (k->isDefault() ? "*" : "");
                EXPECT_EQ(knoepfe, QStringList({"OK*", "Abbrechen"}));
                const QPoint mitte = d->screen()->availableGeometry().center();
                // Centred before the frame is known.
                EXPECT_LE((d->frameGeometry().center() - mitte).manhattanLength(), 4);
                geprueft = true;
                QTest::keyClicks(zeile, "7");  // typing replaces the selection
                QTest::keyClick(zeile, Qt::Key_Return);
              }});
  EXPECT_TRUE(geprueft);
  EXPECT_EQ(z.Frequenz, 7);
}

TEST_F(FensterTest, IfEntryFromButtonAndMenuTitleSetsCaptionNotDial) {
  struct Fall {
    const char* wie;
    std::function<void()> ausloesen;
    const char* eingabe;
    std::int32_t zf;
    const char* knopf;
  };
  const Fall faelle[] = {
      {"Button5", [&] { klicken(fenster.Button5); }, "10700000", 10700000, "&ZF = 10.700.000 Hz"},
      {"menu title", [&] { titelWahl(fenster.Zwischenfrequenz1); }, "-455000", -455000,
       "&ZF = -455.000 Hz"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.wie);
    port.bytes.clear();
    const auto dialoge = mitDialogen(f.ausloesen, {eingeben(f.eingabe)});
    ASSERT_EQ(dialoge.size(), 1u);
    EXPECT_EQ(dialoge[0].titel, "Zwischenfrequenz");
    EXPECT_EQ(z.Zwischenfrequenz, f.zf);
    EXPECT_EQ(fenster.Button5->text().toStdString(), f.knopf);
    EXPECT_EQ(skala(), "10.100.000 Hz");
    EXPECT_EQ(z.Frequenz, 10100000);
    EXPECT_EQ(port.nachrichten(), Nachrichten{nachrichtFuer(10100000 + f.zf)});
  }
}

TEST_F(FensterTest, CheckBoxSendsOnEveryChangeAndOnlyOnAChange) {
  klicken(fenster.CheckBox1);
  EXPECT_FALSE(fenster.CheckBox1->isChecked());
  EXPECT_EQ(vfo(), "VFO = 10.100.000 Hz");
  EXPECT_EQ(port.nachrichten(), Nachrichten{nachrichtFuer(10100000)});

  port.bytes.clear();
  fenster.abstimmung().zfSchalten(false);
  EXPECT_TRUE(port.bytes.empty());
  fenster.abstimmung().zfSchalten(true);
  EXPECT_TRUE(fenster.CheckBox1->isChecked());
  EXPECT_EQ(vfo(), "VFO = 19.100.000 Hz");
  EXPECT_EQ(port.nachrichten(), Nachrichten{nachrichtFuer(19100000)});
}

TEST_F(FensterTest, OverLimitShowsItsBoxSendsNothingAndKeepsTheValue) {
  const auto dialoge = mitDialogen([&] { taste(Qt::Key_F2); }, {eingeben("26000001"), okKnopf()});
  ASSERT_EQ(dialoge.size(), 2u);
  EXPECT_EQ(dialoge[1].titel, "Fehler");
  EXPECT_EQ(dialoge[1].text, "Frequenz zu groß! Diese Frequenz liegt über dem Maximumwert");
  EXPECT_EQ(dialoge[1].symbol, QMessageBox::NoIcon);
  EXPECT_EQ(dialoge[1].knoepfe, 1);
  EXPECT_TRUE(port.bytes.empty());
  EXPECT_EQ(skala(), "26.000.001 Hz");
  EXPECT_EQ(vfo(), "VFO = 35.000.001 Hz");

  taste(Qt::Key_F4);
  EXPECT_EQ(vfo(), "VFO = 34.999.901 Hz");
  EXPECT_EQ(port.nachrichten(), Nachrichten{nachrichtFuer(34999901)});
}

TEST_F(FensterTest, ErrorInACommandIsShownOnceAndTheProgramGoesOn) {
  z.Taktfrequenz = 0;  // the tuning word cannot be formed

  // The step menu stops after the first run of the step choice.
  auto dialoge = mitDialogen([&] { taste(Qt::Key_F7); }, {okKnopf()});
  ASSERT_EQ(dialoge.size(), 1u);
  EXPECT_EQ(dialoge[0].titel, "Vfo");
  EXPECT_EQ(dialoge[0].text, "Gleitkommadivision durch Null.");
  EXPECT_EQ(dialoge[0].symbol, QMessageBox::Critical);
  EXPECT_EQ(z.Schrittweite, 100000);  // what ran before the error stays

  // A band clicked by the operator.
  dialoge = mitDialogen([&] { klicken(fenster.RadioGroup2->item(4)); }, {okKnopf()});
  EXPECT_EQ(dialoge.size(), 1u);
  EXPECT_EQ(z.Frequenz, 14000000);

  z.Taktfrequenz = 100000000;
  taste(Qt::Key_F3);
  EXPECT_EQ(port.nachrichten(), Nachrichten{nachrichtFuer(14100000 - kZf)});
}

TEST_F(FensterTest, ErrorOfAHandlerTheProgramRunsReachesTheCaller) {
  z.Taktfrequenz = 0;
  EXPECT_THROW(fenster.abstimmung().bandWaehlen(5), EGleitkommaDivision);
  EXPECT_EQ(fenster.RadioGroup2->ItemIndex(), 5);
  EXPECT_THROW(fenster.abstimmung().zfSchalten(false), EGleitkommaDivision);
  EXPECT_FALSE(fenster.CheckBox1->isChecked());
}

TEST_F(FensterTest, BoundaryShowsTheMessageAndGoesOn) {
  const auto dialoge = mitDialogen(
      [&] { fenster.befehl([] { throw std::runtime_error("Schreibfehler"); }); }, {okKnopf()});
  ASSERT_EQ(dialoge.size(), 1u);
  EXPECT_EQ(dialoge[0].titel, "Vfo");
  EXPECT_EQ(dialoge[0].text, "Schreibfehler.");
  EXPECT_EQ(dialoge[0].knoepfe, 1);
}

// The window as created, before start-up changes anything; its fonts and
// texts come when it is first shown.
TEST(FensterEntwurf, DesignTextsSelectionsAndMenu) {
  Aufzeichnung port;
  TForm1 f(port);
  EXPECT_TRUE(f.Button5->text().isEmpty());
  f.show();

  EXPECT_EQ(f.windowTitle(), "Form1");
  EXPECT_EQ(f.Label1->text(), "14.123.456 Hz");
  EXPECT_EQ(f.Label2->text(), "Label2");
  EXPECT_EQ(f.Button5->text(), "&Zwischenfrequenz");
  EXPECT_GT(f.Label1->font().pointSize(), 2 * f.Label2->font().pointSize());
  EXPECT_TRUE(f.CheckBox1->isChecked());
  for (RadioGruppe* g : {f.RadioGroup1, f.RadioGroup2}) {
    EXPECT_EQ(g->ItemIndex(), -1);
    EXPECT_TRUE(g->isEnabled());
  }
  for (RadioGruppe* g : {f.RadioGroup3, f.RadioGroup4}) {
    EXPECT_EQ(g->ItemIndex(), 0);
    EXPECT_TRUE(g->item(0)->isChecked());
    EXPECT_FALSE(g->isEnabled());
  }
  EXPECT_EQ(f.RadioGroup1->item(1)->text(), "  10 kHz");  // leading blanks kept
  EXPECT_EQ(f.RadioGroup3->item(3)->text(), "  COM &4");
  EXPECT_EQ(f.Image1->size(), QSize(305, 329));
  QCoreApplication::processEvents();  // the picture is decoded once the event loop runs
  EXPECT_EQ(f.Image1->pixmap().size(), f.Image1->size());  // the whole picture, stretched
  // The icon of old and the larger renderings, each really its own size.
  for (int groesse : {32, 48, 64, 256}) {
    EXPECT_TRUE(f.windowIcon().availableSizes().contains(QSize(groesse, groesse))) << groesse;
    EXPECT_EQ(f.windowIcon().pixmap(groesse).size(), QSize(groesse, groesse)) << groesse;
  }
  EXPECT_TRUE(port.bytes.empty());

  // Titles, then each drop-down's entries with the shortcut shown beside them.
  QStringList menue;
  for (QAction* titel : f.menuBar()->actions()) {
    menue << titel->text();
    if (QMenu* m = titel->menu())
      for (QAction* e : m->actions())
        menue << "  " + e->text() + " " + e->shortcut().toString(QKeySequence::NativeText);
  }
  EXPECT_EQ(menue, QStringList({"&Datei", "  &Beenden Alt+F4", "&Frequenz", "  &Frequenz F2",
                                "  &Up F3", "  &Down F4", "&Zwischenfrequenz", "&Schrittweite",
                                "  100 kHz F7", "  10 kHz F8", "  1 kHz F9", "  100 Hz F10",
                                "  10 Hz F11", "  1 Hz F12", "&Quitt", "S&peicher",
                                "  Speichern unter ... ", "  Speicherliste ... ", "  Importieren ... ",
                                "   ", "  Bandplan anzeigen ", "E&xtras",
                                "  Steuerport (rigctld) ... ", "  Port und Baudrate sofort übernehmen ",
                                "  Referenztakt kalibrieren ... ", "  Generator ... ",
                                "   ", "  Sprache: Deutsch ", "  Sprache: English ", "   ",
                                "  Über vfo ... "}));
  EXPECT_TRUE(f.Deutsch1->isChecked());
  EXPECT_FALSE(f.Englisch1->isChecked());
}

TEST_F(FensterTest, ControlsKeepTheirPlaceWhenTheWindowGrows) {
  const QWidgetList alle = fenster.centralWidget()->findChildren<QWidget*>();
  std::vector<QRect> vorher;
  for (QWidget* w : alle) vorher.push_back(w->geometry());
  fenster.resize(1200, 900);
  QApplication::processEvents();
  for (int i = 0; i < alle.size(); ++i) EXPECT_EQ(alle[i]->geometry(), vorher[static_cast<std::size_t>(i)]);
  EXPECT_EQ(fenster.Button1->geometry(), QRect(624, 368, 113, 65));
}

}  // namespace
