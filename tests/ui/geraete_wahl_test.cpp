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

#include "dialoge.h"
#include "fenster_fixture.h"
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
const QStringList kJetzt{"/dev/ttyS0", "/dev/ttyS1", "/dev/ttyS2", "/dev/ttyS3"};

TEST(GeraeteWahl, ListsWhatWasFoundAndOffersTheStableName) {
  GeraeteWahl wahl(kGefunden, kJetzt, 1, nullptr);
  ASSERT_EQ(wahl.Liste->count(), 2);
  EXPECT_EQ(wahl.Liste->item(0)->text(),
            "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0  (/dev/ttyUSB0)  "
            "FT232R USB UART  FTDI  Seriennr. A50285BI");
  EXPECT_EQ(wahl.Liste->item(1)->text(), "/dev/ttyS0");
  // It starts on the chosen port with its device now.
  EXPECT_EQ(wahl.portIndex(), 1);
  EXPECT_EQ(wahl.pfad(), "/dev/ttyS1");

  wahl.Liste->setCurrentRow(0);
  EXPECT_EQ(wahl.pfad().toStdString(), kGefunden[0].kennung);
  wahl.Liste->setCurrentRow(1);
  EXPECT_EQ(wahl.pfad(), "/dev/ttyS0");

  // Any path typed by hand; an empty one cannot be confirmed.
  const auto* ok = wahl.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
  wahl.Pfad->setText("/dev/ttyACM3");
  EXPECT_EQ(wahl.pfad(), "/dev/ttyACM3");
  EXPECT_TRUE(ok->isEnabled());
  wahl.Pfad->setText("  ");
  EXPECT_FALSE(ok->isEnabled());

  wahl.Port->setCurrentIndex(3);
  EXPECT_EQ(wahl.portIndex(), 3);
  EXPECT_EQ(wahl.pfad(), "/dev/ttyS3");
}

TEST(GeraeteWahl, NothingFoundSaysSoAndStillTakesAPath) {
  GeraeteWahl wahl({}, kJetzt, -1, nullptr);
  ASSERT_EQ(wahl.Liste->count(), 1);
  EXPECT_EQ(wahl.Liste->item(0)->text(), "Keine serielle Schnittstelle gefunden");
  EXPECT_FALSE(wahl.Liste->isEnabled());
  EXPECT_EQ(wahl.portIndex(), 0);
  EXPECT_EQ(wahl.pfad(), "/dev/ttyS0");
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
