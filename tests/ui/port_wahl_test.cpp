// SPDX-License-Identifier: GPL-3.0-or-later
// The Port and Baudrate groups in the real window, wired as the program
// wires them, over pseudo-terminals behind COM1..COM4: a choice waits for
// the next start and the lamp's tooltip says so; "E&xtras" -> "Port und
// Baudrate sofort übernehmen" sets the port up anew at once.
#include <gtest/gtest.h>
#include <termios.h>

#include <QRadioButton>
#include <QTest>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "ablauf/port_bedienung.h"
#include "ablauf/port_senke.h"
#include "app/port_bedienung.h"
#include "dialoge.h"
#include "fenster/qt/port_lampe.h"
#include "fenster/qt/radio_gruppe.h"
#include "fenster/qt/sprache.h"
#include "fenster/qt/tform1.h"
#include "settings/vorlieben.h"
#include "tests/serial/pty.h"

namespace {

speed_t geschwindigkeit(const Pty& pty) {
  termios t{};
  ::tcgetattr(pty.slave(), &t);
  return ::cfgetospeed(&t);
}

class PortWahlTest : public ::testing::Test {
 protected:
  PortWahlTest() {
    qputenv("XDG_CONFIG_HOME", konfiguration.path().toLocal8Bit());
    fenster.sitzung().starten(ordner.filePath(QStringLiteral("vfo.cfg")).toStdString());
    erste = ptys[1].lesen(5);
    bedienung.starten();
    portBedienungAnbieten(fenster, bedienung);
    fenster.show();
    EXPECT_TRUE(aktivieren(&fenster));
  }
  ~PortWahlTest() override {
    oberflaechenSprache(Sprache::deutsch);
    QCoreApplication::processEvents();
    qunsetenv("XDG_CONFIG_HOME");
  }

  // A click on an item's mark, as the operator makes it.
  static void waehlen(RadioGruppe* gruppe, int item) {
    QRadioButton* knopf = gruppe->item(item);
    QTest::mouseClick(knopf, Qt::LeftButton, Qt::NoModifier, QPoint(6, knopf->height() / 2));
  }
  std::string tipp() const { return tippText(fenster.PortAnzeige).toStdString(); }
  std::string titel() const { return fenster.windowTitle().toStdString(); }

  PtyPorts ptys;
  QTemporaryDir ordner, konfiguration;
  PortSenke port;
  TForm1 fenster{port};
  PortBedienung bedienung{port.leitung(), fenster.sitzung(), fenster, imFenster(fenster)};
  std::vector<std::uint8_t> erste;
};

TEST_F(PortWahlTest, ChoiceWaitsForTheNextStartOrIsSetUpAtOnceFromExtras) {
  ASSERT_EQ(erste.size(), 5u);
  const std::string com2 = "COM2 (" + ptys[1].pfad() + ")";
  EXPECT_EQ(tipp(), com2 + " ist offen");
  EXPECT_FALSE(fenster.PortSofort1->isChecked());

  // As ever: the dot moves, title, line and port stay; the tooltip says why.
  waehlen(fenster.RadioGroup3, 3);
  waehlen(fenster.RadioGroup4, 1);
  EXPECT_EQ(fenster.RadioGroup3->ItemIndex(), 3);
  EXPECT_EQ(tipp(), com2 + " ist offen; COM 4 / 19200 ab dem nächsten Start");
  EXPECT_EQ(titel(), "VFO (QWIRP)    COM 2 /9600");
  EXPECT_EQ(geschwindigkeit(ptys[1]), B9600);
  EXPECT_TRUE(ptys[3].nichtsAngekommen());
  oberflaechenSprache(Sprache::englisch);
  QCoreApplication::processEvents();
  EXPECT_EQ(tipp(), com2 + " is open; COM 4 / 19200 from the next start");
  EXPECT_EQ(fenster.PortSofort1->text(), "Apply port and speed at once");
  oberflaechenSprache(Sprache::deutsch);
  QCoreApplication::processEvents();
  EXPECT_EQ(fenster.PortSofort1->text(), "Port und Baudrate sofort übernehmen");

  // At once: the choice waiting is set up on the spot, and so is the next.
  fenster.PortSofort1->trigger();
  EXPECT_TRUE(fenster.PortSofort1->isChecked());
  EXPECT_TRUE(vorliebenLesen().portSofort);
  EXPECT_EQ(ptys[3].lesen(5), erste);
  EXPECT_EQ(geschwindigkeit(ptys[3]), B19200);
  EXPECT_EQ(titel(), "VFO (QWIRP)    COM 4 /19200");
  EXPECT_EQ(tipp(), "COM4 (" + ptys[3].pfad() + ") ist offen");
  waehlen(fenster.RadioGroup4, 2);
  EXPECT_EQ(ptys[3].lesen(5), erste);
  EXPECT_EQ(geschwindigkeit(ptys[3]), B38400);
  EXPECT_EQ(titel(), "VFO (QWIRP)    COM 4 /38400");
  EXPECT_TRUE(ptys[1].nichtsAngekommen());
}

}  // namespace
