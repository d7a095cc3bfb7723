// SPDX-License-Identifier: GPL-3.0-or-later
// The "S&peicher" menu in the real window: a memory stored, recalled by
// keyboard and mouse, over the limit, renamed, deleted and imported, and the
// band-plan line switched on and off.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include "app/bandplan_wahl.h"
#include "dialoge.h"
#include "fenster/qt/radio_gruppe.h"
#include "fenster/qt/speicher_dialog.h"
#include "fenster_fixture.h"
#include "settings/vorlieben.h"
#include "speicher/speicherliste.h"

namespace {

// The window with the Speicher menu wired as the program does, vfo.conf and
// speicher.txt in a scratch $XDG_CONFIG_HOME.
class SpeicherTest : public FensterTest {
 protected:
  SpeicherTest() {
    qputenv("XDG_CONFIG_HOME", konfiguration.path().toLocal8Bit());
    bandplanWahlAnbieten(fenster, false);
  }
  ~SpeicherTest() override { qunsetenv("XDG_CONFIG_HOME"); }

  QString datei() const { return QString::fromStdString(speicherDatei()); }
  std::string inhalt() const {
    QFile f(datei());
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("(none)");
  }
  void anlegen(const std::string& text) const {
    QDir().mkpath(QFileInfo(datei()).path());
    QFile f(datei());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.data(), static_cast<qint64>(text.size()));
  }
  // The list opened from the menu; `antwort` runs while it is open, then it
  // is closed with its button. Further dialogs opened by antwort get `danach`:
  // antwort runs in the list's own event loop, after the answer that found
  // the list, so that the next answers can find them.
  std::vector<Dialog> liste(const std::function<void(SpeicherDialog*)>& antwort,
                            std::vector<Antwort> danach = {}) {
    std::vector<Antwort> antworten{[antwort](QWidget* w) {
      auto* d = qobject_cast<SpeicherDialog*>(w);
      ASSERT_NE(d, nullptr);
      QTimer::singleShot(0, d, [d, antwort] {
        antwort(d);
        d->Schliessen->click();
      });
    }};
    for (Antwort& a : danach) antworten.push_back(std::move(a));
    return mitDialogen([&] { menueWahl(fenster.Speicher1, fenster.Speicherliste1); }, antworten);
  }

  QTemporaryDir konfiguration;
};

// Stored under a name with the dial and band; recalled with Enter after
// the band and dial moved: one message, that of the memory, band and dial
// shown there.
TEST_F(SpeicherTest, StoreThenRecallByKeyboardSendsTheMemorysMessage) {
  fenster.abstimmung().skalaSetzen(10136000);
  port.bytes.clear();
  const auto gesehen =
      mitDialogen([&] { menueWahl(fenster.Speicher1, fenster.SpeichernUnter1); }, {eingeben(QStringLiteral("FT8 30"))});
  ASSERT_EQ(gesehen.size(), 1u);
  EXPECT_EQ(gesehen[0].titel, QStringLiteral("Speichern unter"));
  EXPECT_TRUE(port.bytes.empty());
  EXPECT_EQ(inhalt(), std::string(kSpeicherKopf) + "10136000; 30m; FT8 30\n");

  fenster.abstimmung().bandWaehlen(4);  // 20 m: its preset, and the IF subtracted
  ASSERT_EQ(z.Frequenz, 14000000);
  port.bytes.clear();
  liste([&](SpeicherDialog* d) {
    ASSERT_EQ(d->Liste->count(), 1);
    EXPECT_EQ(d->Liste->item(0)->text(), QStringLiteral("10.136.000 Hz   30 m   FT8 30"));
    EXPECT_TRUE(d->Liste->hasFocus());
    QTest::keyClick(d->Liste, Qt::Key_Return);
    EXPECT_TRUE(d->isVisible());  // it stays open for the next one
  });
  EXPECT_EQ(fenster.abstimmung().bandIndex(), 3);
  EXPECT_EQ(fenster.RadioGroup2->ItemIndex(), 3);
  EXPECT_EQ(z.Frequenz, 10136000);
  EXPECT_EQ(skala(), "10.136.000 Hz");
  EXPECT_EQ(port.nachrichten(), std::vector<Nachricht>{nachrichtFuer(10136000 + 9000000)});
}

// Over the limit: the same box as a typed frequency, and nothing sent.
TEST_F(SpeicherTest, RecallOverTheLimitByMouseShowsTheBoxAndSendsNothing) {
  anlegen("30000000; -; zu hoch\n7074000; 40m; FT8\n");
  const auto gesehen = liste(
      [&](SpeicherDialog* d) {
        ASSERT_EQ(d->Liste->count(), 2);
        // As X delivers a double click: a click, then the second press as one.
        const QPoint mitte = d->Liste->visualItemRect(d->Liste->item(0)).center();
        QTest::mouseClick(d->Liste->viewport(), Qt::LeftButton, Qt::NoModifier, mitte);
        QTest::mouseDClick(d->Liste->viewport(), Qt::LeftButton, Qt::NoModifier, mitte);
      },
      {okKnopf()});
  ASSERT_EQ(gesehen.size(), 2u);
  EXPECT_EQ(gesehen[1].titel, QStringLiteral("Fehler"));
  EXPECT_EQ(gesehen[1].text, QStringLiteral("Frequenz zu groß! Diese Frequenz liegt über dem Maximumwert"));
  EXPECT_TRUE(port.bytes.empty());
  EXPECT_EQ(z.Frequenz, 30000000);
  EXPECT_EQ(skala(), "30.000.000 Hz");
}

// A bad line is shown in the list's note and kept in the file through a
// rename and a delete. Deleting asks first: Enter (the default) and "Nein"
// keep the memory, "Ja" deletes it.
TEST_F(SpeicherTest, RenameAndDeleteKeepTheLinesNotRead) {
  anlegen("7074000; 40m; FT8\nkaputt\n14074000; 20m; FT8 20\n");
  const auto gesehen = liste(
      [&](SpeicherDialog* d) {
        EXPECT_TRUE(d->Hinweise->isVisibleTo(d));
        EXPECT_TRUE(d->Hinweise->text().contains(QStringLiteral("Zeile 2: 3 oder 4")));
        d->Liste->setCurrentRow(1);
        d->Umbenennen->click();
        EXPECT_EQ(d->Liste->item(1)->text(), QStringLiteral("14.074.000 Hz   20 m   zwanzig"));
        d->Liste->setCurrentRow(0);
        for (int i = 0; i < 2; ++i) {
          d->Loeschen->click();
          ASSERT_EQ(d->Liste->count(), 2);
        }
        d->Loeschen->click();
        ASSERT_EQ(d->Liste->count(), 1);
      },
      {eingeben(QStringLiteral("zwanzig")), enter(), knopf(QStringLiteral("&Nein")), knopf(QStringLiteral("&Ja"))});
  ASSERT_EQ(gesehen.size(), 5u);
  for (std::size_t i = 2; i < 5; ++i) {
    EXPECT_EQ(gesehen[i].titel, QStringLiteral("Speicher löschen"));
    EXPECT_EQ(gesehen[i].text, QStringLiteral("Diesen Speicher löschen?\n\n7.074.000 Hz   40 m   FT8"));
    EXPECT_EQ(gesehen[i].symbol, QMessageBox::Question);
    EXPECT_EQ(gesehen[i].knoepfe, 2);
  }
  EXPECT_EQ(inhalt(), "kaputt\n14074000; 20m; zwanzig\n");
  EXPECT_TRUE(port.bytes.empty());
}

TEST_F(SpeicherTest, ImportSaysWhatItTookAndSkipped) {
  const QString csv = konfiguration.filePath(QStringLiteral("liste.csv"));
  {
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Frequency,Name\n7074000,FT8\nkaputt\n");
  }
  const auto gesehen = mitDialogen([&] { menueWahl(fenster.Speicher1, fenster.Importieren1); },
                                   {[csv](QWidget* w) {
                                      auto* d = qobject_cast<QFileDialog*>(w);
                                      ASSERT_NE(d, nullptr);
                                      // The path typed into the name field, then Enter.
                                      auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                                      ASSERT_NE(name, nullptr);
                                      name->setText(csv);
                                      QTest::keyClick(name, Qt::Key_Return);
                                    },
                                    [](QWidget* w) {
                                      // The details button speaks the window's German both ways.
                                      auto* box = qobject_cast<QMessageBox*>(w);
                                      ASSERT_NE(box, nullptr);
                                      QAbstractButton* details = nullptr;
                                      for (QAbstractButton* k : box->buttons()) {
                                        if (box->buttonRole(k) == QMessageBox::ActionRole) details = k;
                                      }
                                      ASSERT_NE(details, nullptr);
                                      EXPECT_EQ(details->text(), QStringLiteral("Details einblenden..."));
                                      details->click();
                                      EXPECT_EQ(details->text(), QStringLiteral("Details ausblenden..."));
                                      okKnopf()(w);
                                    }});
  ASSERT_EQ(gesehen.size(), 2u);
  EXPECT_EQ(gesehen[1].text, QStringLiteral("1 Speicher übernommen, 1 Zeile übersprungen"));
  EXPECT_EQ(inhalt(), std::string(kSpeicherKopf) + "7074000; 40m; FT8\n");
}

// On, the line shows the dial's segment and follows it, the window grows by
// it and vfo.conf keeps it; off, the window is as before.
TEST_F(SpeicherTest, BandPlanLineOnAndOff) {
  const QSize vorher = fenster.size();
  const QRect knopf = fenster.Button1->geometry();
  EXPECT_FALSE(fenster.Bandplan1->isChecked());
  EXPECT_EQ(fenster.findChild<QStatusBar*>(), nullptr);
  menueWahl(fenster.Speicher1, fenster.Bandplan1);
  ASSERT_NE(fenster.BandplanZeile, nullptr);
  EXPECT_TRUE(fenster.BandplanZeile->isVisible());
  EXPECT_EQ(fenster.BandplanZeile->text(), QStringLiteral("30 m · CW"));
  EXPECT_EQ(fenster.size().width(), vorher.width());
  EXPECT_GT(fenster.size().height(), vorher.height());
  EXPECT_EQ(fenster.Button1->geometry(), knopf);  // the controls keep their places
  EXPECT_TRUE(vorliebenLesen().bandplan);
  fenster.abstimmung().skalaSetzen(10145000);
  EXPECT_EQ(fenster.BandplanZeile->text(), QStringLiteral("30 m · Digital"));
  fenster.abstimmung().skalaSetzen(10150000);
  EXPECT_EQ(fenster.BandplanZeile->text(), QStringLiteral("außerhalb des Amateurbands"));

  menueWahl(fenster.Speicher1, fenster.Bandplan1);
  EXPECT_FALSE(fenster.BandplanZeile->isVisible());
  EXPECT_EQ(fenster.size(), vorher);
  EXPECT_FALSE(vorliebenLesen().bandplan);
}

// Switched on at start, before the window is shown, the line grows the
// window by as much as when it is switched on while the window runs.
TEST_F(SpeicherTest, BandPlanLineAtStartGrowsTheWindowAsWhileRunning) {
  const int ohne = fenster.height();
  menueWahl(fenster.Speicher1, fenster.Bandplan1);
  const int laufend = fenster.height() - ohne;
  ASSERT_GT(laufend, 0);

  Aufzeichnung anderer;
  TForm1 beimStart{anderer};
  beimStart.sitzung().starten(cfg);
  bandplanWahlAnbieten(beimStart, true);
  beimStart.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&beimStart));
  EXPECT_EQ(beimStart.height() - ohne, laufend);
  EXPECT_EQ(beimStart.BandplanZeile->text(), fenster.BandplanZeile->text());
}

}  // namespace
