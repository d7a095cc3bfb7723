// SPDX-License-Identifier: GPL-3.0-or-later
#include "fenster/qt/geraete_wahl.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <QLabel>
#include <QTest>

#include <algorithm>
#include <utility>

#include "dialoge.h"
#include "fenster/geraete_wahl.h"
#include "fenster_fixture.h"
#include "texte/fehler.h"
#include "serial/port_meldung.h"
#include "fenster/qt/port_lampe.h"
#include "fenster/qt/radio_gruppe.h"

namespace {

// What Qt Serial Port might find: a USB adapter with a stable name, and a
// motherboard port without one.
const std::vector<GeraetEintrag> kGefunden{
    {"/dev/ttyUSB0", "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0",
     "FT232R USB UART", "FTDI", "A50285BI"},
    {"/dev/ttyS0", "", "", "", ""},
};
const std::array<std::string, kAnzahlPorts> kJetzt{"/dev/ttyS0", "/dev/ttyS1", "/dev/ttyS2", "/dev/ttyS3"};

// The chooser over the model, with what was found and an OK that refuses
// "LPT1" as the program refuses what is no device.
struct Wahl {
  explicit Wahl(std::vector<std::vector<GeraetEintrag>> gefunden, int portIndex = 1)
      : funde(std::move(gefunden)),
        modell(kJetzt, portIndex,
               [this] { return funde.at(std::min(blicke++, funde.size() - 1)); },
               [this](int index, const std::string& eingabe) {
                 if (eingabe == "LPT1") throw Fehler(Meldung::woertlich("kein Port"));
                 gewaehlt.emplace_back(index, eingabe);
               }),
        dialog(modell) {}

  std::vector<std::vector<GeraetEintrag>> funde;
  std::size_t blicke = 0;
  std::vector<std::pair<int, std::string>> gewaehlt;
  GeraeteWahlModell modell;
  GeraeteWahl dialog;
};

TEST(GeraeteWahl, ListsWhatWasFoundAndOffersTheStableName) {
  Wahl w({kGefunden});
  GeraeteWahl& wahl = w.dialog;
  ASSERT_EQ(wahl.Liste->count(), 2);
  EXPECT_EQ(wahl.Liste->item(0)->text(),
            "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0  (/dev/ttyUSB0)  "
            "FT232R USB UART  FTDI  Seriennr. A50285BI");
  EXPECT_EQ(wahl.Liste->item(1)->text(), "/dev/ttyS0");
  // It starts on the chosen port with its device now.
  EXPECT_EQ(wahl.Port->currentIndex(), 1);
  EXPECT_EQ(wahl.Pfad->text(), "/dev/ttyS1");

  wahl.Liste->setCurrentRow(0);
  EXPECT_EQ(wahl.Pfad->text().toStdString(), kGefunden[0].kennung);
  wahl.Liste->setCurrentRow(1);
  EXPECT_EQ(wahl.Pfad->text(), "/dev/ttyS0");

  // Any path typed by hand; an empty one cannot be confirmed.
  wahl.Pfad->clear();
  QTest::keyClicks(wahl.Pfad, "/dev/ttyACM3");
  EXPECT_EQ(w.modell.name(), "/dev/ttyACM3");
  EXPECT_TRUE(wahl.Ok->isEnabled());
  wahl.Pfad->selectAll();
  QTest::keyClicks(wahl.Pfad, "  ");
  EXPECT_FALSE(wahl.Ok->isEnabled());

  wahl.Port->setCurrentIndex(3);
  EXPECT_EQ(w.modell.portIndex(), 3);
  EXPECT_EQ(wahl.Pfad->text(), "/dev/ttyS3");
}

TEST(GeraeteWahl, NothingFoundSaysSoAndStillTakesAPath) {
  Wahl w(std::vector<std::vector<GeraetEintrag>>(1), -1);
  GeraeteWahl& wahl = w.dialog;
  ASSERT_EQ(wahl.Liste->count(), 1);
  EXPECT_EQ(wahl.Liste->item(0)->text(), "Keine serielle Schnittstelle gefunden");
  EXPECT_FALSE(wahl.Liste->isEnabled());
  EXPECT_EQ(wahl.Port->currentIndex(), 0);
  EXPECT_EQ(wahl.Pfad->text(), "/dev/ttyS0");
}

// A refused OK leaves the dialog open with the reason, as plain text; the
// next OK takes the device and closes it. "Aktualisieren" lists the ports
// again.
TEST(GeraeteWahl, RefusedOkKeepsItOpenWithTheReasonAndAktualisierenListsAgain) {
  Wahl w({{}, kGefunden});
  GeraeteWahl& wahl = w.dialog;
  wahl.show();
  EXPECT_FALSE(wahl.Grund->isVisibleTo(&wahl));
  wahl.Pfad->selectAll();
  QTest::keyClicks(wahl.Pfad, "LPT1");
  QTest::keyClick(wahl.Pfad, Qt::Key_Return);
  EXPECT_TRUE(wahl.isVisible());
  EXPECT_EQ(wahl.result(), QDialog::Rejected);
  EXPECT_TRUE(wahl.Grund->isVisibleTo(&wahl));
  EXPECT_EQ(wahl.Grund->text(), "kein Port");
  EXPECT_EQ(wahl.Grund->textFormat(), Qt::PlainText);
  EXPECT_TRUE(w.gewaehlt.empty());

  EXPECT_EQ(wahl.Aktualisieren->text(), "&Aktualisieren");
  wahl.Aktualisieren->click();
  ASSERT_EQ(wahl.Liste->count(), 2);
  EXPECT_TRUE(wahl.Liste->isEnabled());
  EXPECT_EQ(wahl.Pfad->text(), "LPT1");
  wahl.Liste->setCurrentRow(1);
  wahl.Ok->click();
  EXPECT_FALSE(wahl.isVisible());
  EXPECT_EQ(wahl.result(), QDialog::Accepted);
  EXPECT_EQ(w.gewaehlt, (std::vector<std::pair<int, std::string>>{{1, "/dev/ttyS0"}}));
}

// The Port group offers the chooser in its context menu, also on its items;
// the lamp beside the caption carries the state in its tooltip.
TEST_F(FensterTest, PortGroupOffersTheChooserAndShowsTheState) {
  EXPECT_EQ(fenster.GeraetZuordnen1, nullptr);
  EXPECT_EQ(fenster.RadioGroup3->contextMenuPolicy(), Qt::DefaultContextMenu);
  EXPECT_FALSE(fenster.PortAnzeige->isVisible());

  int gewaehlt = 0;
  fenster.geraeteWahlAnbieten([&gewaehlt] { ++gewaehlt; });
  ASSERT_NE(fenster.GeraetZuordnen1, nullptr);
  EXPECT_EQ(fenster.GeraetZuordnen1->text(), "Gerät zuordnen ...");
  EXPECT_EQ(fenster.RadioGroup3->contextMenuPolicy(), Qt::ActionsContextMenu);
  EXPECT_TRUE(fenster.RadioGroup3->actions().contains(fenster.GeraetZuordnen1));
  EXPECT_EQ(fenster.RadioGroup3->item(2)->contextMenuPolicy(), Qt::DefaultContextMenu);
  fenster.GeraetZuordnen1->trigger();
  EXPECT_EQ(gewaehlt, 1);
  // The same entry in "E&xtras", after the control port.
  const QList<QAction*> extras = fenster.Extras1->actions();
  ASSERT_GE(extras.size(), 4);
  EXPECT_EQ(extras[1], fenster.GeraetZuordnen1);
  EXPECT_EQ(extras[2], fenster.PortSofort1);
  EXPECT_EQ(extras[3], fenster.Kalibrieren1);
  menueWahl(fenster.Extras1, fenster.GeraetZuordnen1);
  EXPECT_EQ(gewaehlt, 2);

  fenster.PortAnzeige->zeigen(false, portMeldung(1, "/dev/ttyS1", PortGrund::keinGeraet));
  EXPECT_TRUE(fenster.PortAnzeige->isVisible());
  EXPECT_FALSE(fenster.PortAnzeige->offen());
  EXPECT_EQ(tippText(fenster.PortAnzeige), "COM2 (/dev/ttyS1) ist nicht offen: kein solches Gerät");
  // Beside the caption, inside the group's frame, clear of the items.
  const QRect lampe = fenster.PortAnzeige->geometry();
  EXPECT_TRUE(fenster.RadioGroup3->rect().contains(lampe));
  EXPECT_LT(lampe.bottom(), fenster.RadioGroup3->item(0)->geometry().top());
  EXPECT_GT(lampe.left(), fenster.RadioGroup3->fontMetrics().horizontalAdvance("Port"));
}

}  // namespace
