// SPDX-License-Identifier: GPL-3.0-or-later
// The "E&xtras" menu in the real window: the control port switched on, moved
// and off at run time and kept in vfo.conf, the language, the About box.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTest>

#include "../steuerport/testnetz.h"
#include "funk/funkmodell.h"
#include "app/sprachwahl.h"
#include "app/steuerport_bedienung.h"
#include "dialoge.h"
#include "fenster_fixture.h"
#include "serial/port_meldung.h"
#include "settings/vorlieben.h"
#include "steuerport/fenster_geraet.h"
#include "steuerport/qt/qt_ereignisquelle.h"
#include "steuerport/qt/steuerport_dialog.h"
#include "steuerport/steuerport.h"
#include "fenster/qt/port_lampe.h"
#include "fenster/qt/radio_gruppe.h"
#include "fenster/qt/sprache.h"

namespace {

bool erreichbar(int port) { return verbinden(port).gueltig(); }

QString zustand(const Steuerport& steuerport) {
  return QString::fromStdString(steuerport.zustand().wortlaut());
}

// The window with its Extras wired as the program does, vfo.conf in a
// scratch $XDG_CONFIG_HOME.
class ExtrasTest : public FensterTest {
 protected:
  ExtrasTest() {
    qputenv("XDG_CONFIG_HOME", konfiguration.path().toLocal8Bit());
    steuerportAnbieten(fenster, steuerport);
    sprachwahlAnbieten(fenster);
  }
  ~ExtrasTest() override {
    oberflaechenSprache(Sprache::deutsch);
    QCoreApplication::processEvents();
    qunsetenv("XDG_CONFIG_HOME");
  }

  QString datei() const { return QString::fromStdString(vorliebenDatei()); }
  QSettings conf() const { return QSettings(datei(), QSettings::IniFormat); }
  std::vector<Dialog> steuerportDialog(const std::function<void(SteuerportDialog*)>& antwort) {
    return mitDialogen([&] { menueWahl(fenster.Extras1, fenster.Steuerport1); },
                       {[antwort](QWidget* w) {
                         auto* d = qobject_cast<SteuerportDialog*>(w);
                         ASSERT_NE(d, nullptr);
                         antwort(d);
                       }});
  }

  QTemporaryDir konfiguration;
  FensterGeraet geraet{fenster};
  Funkmodell modell{geraet};
  QtEreignisquelle ereignisse;
  Steuerport steuerport{modell, ereignisse};
};

void ok(SteuerportDialog* d) {
  d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}

TEST_F(ExtrasTest, ControlPortOnMovedAndOffAtOnceAndKeptInVfoConf) {
  const int p1 = freierPort();
  steuerportDialog([&](SteuerportDialog* d) {
    EXPECT_EQ(d->windowTitle(), "Steuerport (rigctld)");
    EXPECT_FALSE(d->An->isChecked());
    EXPECT_FALSE(d->Port->isEnabled());
    EXPECT_EQ(d->Adresse->currentText(), "Nur dieser Rechner (127.0.0.1)");
    EXPECT_EQ(d->Port->value(), 4532);
    EXPECT_EQ(d->Zustand->text(), "Aus: nichts lauscht.");
    EXPECT_FALSE(d->Warnung->isVisibleTo(d));
    d->An->click();
    d->Port->setValue(p1);
    ok(d);
  });
  EXPECT_TRUE(steuerport.lauscht());
  const TestSocket kunde = verbinden(p1);
  ASSERT_TRUE(kunde.gueltig());
  EXPECT_EQ(conf().value("Steuerport/an").toBool(), true);
  EXPECT_EQ(conf().value("Steuerport/adresse").toString(), "127.0.0.1");
  EXPECT_EQ(conf().value("Steuerport/port").toString(), QString::number(p1));

  // The state line follows the clients while the dialog is open; every
  // network warns; Cancel changes nothing.
  steuerportDialog([&](SteuerportDialog* d) {
    EXPECT_TRUE(QTest::qWaitFor([&] {
      return d->Zustand->text() ==
             QStringLiteral("Lauscht auf 127.0.0.1:%1; verbundene Programme: 1.").arg(p1);
    })) << d->Zustand->text().toStdString();
    const TestSocket zweiter = verbinden(p1);
    EXPECT_TRUE(zweiter.gueltig());
    EXPECT_TRUE(QTest::qWaitFor([&] { return d->Zustand->text().endsWith(": 2."); }))
        << d->Zustand->text().toStdString();
    d->Adresse->setCurrentIndex(1);
    EXPECT_TRUE(d->Warnung->isVisibleTo(d));
    EXPECT_TRUE(d->Warnung->text().contains("Jeder"));
    d->reject();
  });
  EXPECT_TRUE(steuerport.lauscht());
  EXPECT_EQ(conf().value("Steuerport/adresse").toString(), "127.0.0.1");

  // Moved to another port: the old one is closed, its clients too.
  const int p2 = freierPort();
  steuerportDialog([&](SteuerportDialog* d) {
    d->Port->setValue(p2);
    ok(d);
  });
  EXPECT_TRUE(erreichbar(p2));
  EXPECT_FALSE(erreichbar(p1));
  EXPECT_TRUE(kunde.geschlossen());

  steuerportDialog([&](SteuerportDialog* d) {
    EXPECT_TRUE(d->An->isChecked());
    EXPECT_EQ(d->Port->value(), p2);
    d->An->click();
    ok(d);
  });
  EXPECT_FALSE(steuerport.lauscht());
  EXPECT_FALSE(erreichbar(p2));
  EXPECT_EQ(conf().value("Steuerport/an").toBool(), false);
  EXPECT_EQ(conf().value("Steuerport/port").toString(), QString::number(p2));
}

TEST_F(ExtrasTest, ControlPortOnATakenPortSaysWhyAndTheChoiceIsKept) {
  const TestLauscher belegt;
  steuerportDialog([&](SteuerportDialog* d) {
    d->An->click();
    d->Port->setValue(belegt.port());
    ok(d);
  });
  EXPECT_FALSE(steuerport.lauscht());
  EXPECT_EQ(zustand(steuerport),
            QStringLiteral("Kann nicht auf 127.0.0.1:%1 lauschen: The bound address is already in use.")
                .arg(belegt.port()));
  EXPECT_EQ(conf().value("Steuerport/an").toBool(), true);
  EXPECT_TRUE(port.bytes.empty());
}

TEST_F(ExtrasTest, EnglishAtOnceForWindowMenusDialogsAndCoreTextsAndKept) {
  fenster.PortAnzeige->zeigen(false, portMeldung(1, "/dev/ttyS1", PortGrund::keinGeraet));
  menueWahl(fenster.Extras1, fenster.Englisch1);
  QCoreApplication::processEvents();
  ASSERT_TRUE(aktivieren(&fenster));
  EXPECT_TRUE(fenster.Englisch1->isChecked());
  EXPECT_FALSE(fenster.Deutsch1->isChecked());
  EXPECT_EQ(conf().value("sprache").toString(), "en");
  EXPECT_EQ(aktuelleSprache(), Sprache::englisch);

  EXPECT_EQ(fenster.Button3->text(), "&Frequency entry");
  EXPECT_EQ(fenster.Button4->text(), "&Quit");
  EXPECT_EQ(fenster.Button5->text(), "&IF = 9.000.000 Hz");
  EXPECT_EQ(fenster.CheckBox1->text(), "Apply IF &value");
  EXPECT_EQ(fenster.RadioGroup1->title(), "Step");
  EXPECT_EQ(fenster.Datei1->title(), "&File");
  EXPECT_EQ(fenster.Extras1->title(), "E&xtras");
  EXPECT_EQ(fenster.Kalibrieren1->text(), "Calibrate reference clock ...");
  EXPECT_EQ(fenster.PortAnzeige->toolTip(), "COM2 (/dev/ttyS1) is not open: no such device");
  EXPECT_EQ(skala(), "10.100.000 Hz");
  EXPECT_EQ(vfo(), "VFO = 19.100.000 Hz");

  // The core's texts: an entry dialog, its error, the over-limit box.
  auto gesehen =
      mitDialogen([&] { klicken(fenster.Button3); },
                  {[](QWidget* w) {
                     QStringList knoepfe;
                     for (auto* k : w->findChildren<QPushButton*>()) knoepfe << k->text();
                     EXPECT_EQ(knoepfe, QStringList({"OK", "Cancel"}));
                     EXPECT_TRUE(w->findChild<QLabel*>()->text() == "Enter the frequency in Hz!");
                     eingeben("abc")(w);
                   },
                   okKnopf()});
  ASSERT_EQ(gesehen.size(), 2u);
  EXPECT_EQ(gesehen[0].titel, "Frequency");
  EXPECT_EQ(gesehen[1].text, "'abc' is not a valid integer.");
  gesehen = mitDialogen([&] { klicken(fenster.Button3); }, {eingeben("40000000"), okKnopf()});
  ASSERT_EQ(gesehen.size(), 2u);
  EXPECT_EQ(gesehen[1].titel, "Error");
  EXPECT_EQ(gesehen[1].text, "Frequency too high! This frequency is above the maximum");

  // Back to German, every text as before.
  menueWahl(fenster.Extras1, fenster.Deutsch1);
  QCoreApplication::processEvents();
  EXPECT_EQ(conf().value("sprache").toString(), "de");
  EXPECT_EQ(fenster.Button4->text(), "&Quitt");
  EXPECT_EQ(fenster.Button5->text(), "&ZF = 9.000.000 Hz");
  EXPECT_EQ(fenster.Datei1->title(), "&Datei");
  EXPECT_EQ(fenster.PortAnzeige->toolTip(),
            "COM2 (/dev/ttyS1) ist nicht offen: kein solches Gerät");
}

// A vfo.conf a person edited (a byte order mark, comments, a line without
// "=") takes the choice like any other; what else it holds stays. One that
// cannot be replaced names why, not some folder of Qt's.
TEST_F(ExtrasTest, ChoiceIsSavedIntoAnEditedVfoConfAndAFailedSaveSaysWhy) {
  QDir().mkpath(konfiguration.filePath(QStringLiteral("vfo")));
  const QByteArray bearbeitet =
      "\xEF\xBB\xBF# mein vfo\n[General]\nsprache=de\nnur ein Satz\n\n[Fremd]\nwert=1\n";
  {
    QFile bearbeitbar(datei());
    ASSERT_TRUE(bearbeitbar.open(QIODevice::WriteOnly));
    bearbeitbar.write(bearbeitet);
  }
  const auto gesehen = mitDialogen([&] { menueWahl(fenster.Extras1, fenster.Englisch1); }, {});
  EXPECT_TRUE(gesehen.empty());
  QFile gespeichert(datei());
  ASSERT_TRUE(gespeichert.open(QIODevice::ReadOnly));
  EXPECT_EQ(gespeichert.readAll().toStdString(),
            "\xEF\xBB\xBF# mein vfo\n[General]\nsprache=en\nnur ein Satz\n\n[Fremd]\nwert=1\n\n"
            "[Steuerport]\nadresse=127.0.0.1\nan=false\nport=4532\n");
  gespeichert.close();

  ASSERT_TRUE(QFile::remove(datei()));
  ASSERT_TRUE(QDir().mkdir(datei()));
  const auto fehler = mitDialogen([&] { menueWahl(fenster.Extras1, fenster.Deutsch1); }, {okKnopf()});
  ASSERT_EQ(fehler.size(), 1u);
  EXPECT_EQ(fehler[0].text,
            QStringLiteral("Die Einstellung ließ sich nicht speichern: %1 ließ sich nicht "
                           "vollständig lesen und wird nicht überschrieben: Dateizugriff verweigert.")
                .arg(datei()));
}

TEST_F(ExtrasTest, AboutShowsVersionAndLicenceAndOffersQtsOwnBox) {
  const auto gesehen = mitDialogen([&] { menueWahl(fenster.Extras1, fenster.Ueber1); },
                                   {[](QWidget* w) {
                                      auto* box = qobject_cast<QMessageBox*>(w);
                                      for (auto* k : box->buttons())
                                        if (k->text() == "Über &Qt ...") k->click();
                                    },
                                    okKnopf(), okKnopf()});
  ASSERT_EQ(gesehen.size(), 3u);
  EXPECT_EQ(gesehen[0].titel, "Über vfo");
  EXPECT_TRUE(gesehen[0].text.contains("vfo " VFO_VERSION)) << gesehen[0].text.toStdString();
  EXPECT_TRUE(gesehen[0].text.contains("GPL-3.0-or-later"));
  EXPECT_TRUE(gesehen[0].text.contains(qVersion()));
  EXPECT_EQ(gesehen[0].knoepfe, 2);
  EXPECT_EQ(gesehen[1].titel, "About Qt");
  EXPECT_EQ(gesehen[2].titel, "Über vfo");  // back after Qt's box
  EXPECT_TRUE(port.bytes.empty());
}

}  // namespace
