// SPDX-License-Identifier: GPL-3.0-or-later
// The device chooser's rules, the same in both windows: what it starts with,
// what picking, typing and "Aktualisieren" do, and an OK that is refused
// keeping the dialog open with the reason.
#include "fenster/geraete_wahl.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "texte/fehler.h"

namespace {

const std::array<std::string, kAnzahlPorts> kJetzt{"/dev/ttyS0", "/dev/ttyS1", "/dev/ttyS2", "/dev/ttyS3"};
const GeraetEintrag kAdapter{"/dev/ttyUSB0", "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0",
                             "FT232R USB UART", "FTDI", "A50285BI"};
const GeraetEintrag kEingebaut{"/dev/ttyS0", "", "", "", ""};

// A machine whose ports are what `gefunden` holds at each look, and an OK
// that refuses "LPT1" as PortBedienung::geraetWaehlen refuses what is no port.
struct Rechner {
  std::vector<std::vector<GeraetEintrag>> gefunden;
  int blicke = 0;
  std::vector<std::pair<int, std::string>> gewaehlt;

  GeraeteWahlModell wahl(int portIndex) {
    return {kJetzt, portIndex,
            [this] { return gefunden.at(static_cast<std::size_t>(std::min<int>(blicke++, gefunden.size() - 1))); },
            [this](int index, const std::string& eingabe) {
              if (eingabe == "LPT1") throw Fehler(Meldung::woertlich("\"LPT1\" ist keine serielle Schnittstelle"));
              gewaehlt.emplace_back(index, eingabe);
            }};
  }
};

TEST(GeraeteWahlModell, StartsOnThePortInUseAndTakesAPickedOrTypedName) {
  Rechner r{{{kAdapter, kEingebaut}}};
  GeraeteWahlModell w = r.wahl(1);
  EXPECT_EQ(w.zeilen(), (std::vector<std::string>{eintragText(kAdapter), "/dev/ttyS0"}));
  EXPECT_TRUE(w.listeWaehlbar());
  EXPECT_EQ(w.portIndex(), 1);
  EXPECT_EQ(w.name(), "/dev/ttyS1");
  EXPECT_TRUE(w.okFrei());
  EXPECT_EQ(GeraeteWahlModell::portText(3), "COM 4");

  w.zeileWaehlen(0);
  EXPECT_EQ(w.name(), kAdapter.kennung);  // the stable name
  w.zeileWaehlen(1);
  EXPECT_EQ(w.name(), "/dev/ttyS0");
  w.zeileWaehlen(2);  // no such row: nothing changes
  EXPECT_EQ(w.name(), "/dev/ttyS0");
  w.portWaehlen(3);
  EXPECT_EQ(w.portIndex(), 3);
  EXPECT_EQ(w.name(), "/dev/ttyS3");
  for (const char* leer : {"", "  ", " \t"}) {
    w.nameAendern(leer);
    EXPECT_FALSE(w.okFrei()) << '"' << leer << '"';
    EXPECT_FALSE(w.bestaetigen());
  }
  w.nameAendern(" /dev/ttyACM3 ");
  EXPECT_TRUE(w.okFrei());
  EXPECT_TRUE(w.bestaetigen());
  EXPECT_EQ(r.gewaehlt, (std::vector<std::pair<int, std::string>>{{3, " /dev/ttyACM3 "}}));

  // No port in use: COM 1.
  EXPECT_EQ(r.wahl(-1).portIndex(), 0);
  EXPECT_EQ(r.wahl(-1).name(), "/dev/ttyS0");
}

TEST(GeraeteWahlModell, RefusedOkSaysWhyAndTheNextOneMayTakeIt) {
  Rechner r{{{kEingebaut}}};
  GeraeteWahlModell w = r.wahl(1);
  EXPECT_EQ(w.grund(), "");
  w.nameAendern("LPT1");
  EXPECT_FALSE(w.bestaetigen());
  EXPECT_EQ(w.grund(), "\"LPT1\" ist keine serielle Schnittstelle");
  EXPECT_EQ(w.name(), "LPT1");  // kept, to be mended
  EXPECT_TRUE(r.gewaehlt.empty());
  w.nameAendern("/dev/ttyS0");
  EXPECT_TRUE(w.bestaetigen());
  EXPECT_EQ(w.grund(), "");
  EXPECT_EQ(r.gewaehlt, (std::vector<std::pair<int, std::string>>{{1, "/dev/ttyS0"}}));
}

// An adapter plugged in while the dialog is open shows on "Aktualisieren";
// one pulled out goes, down to the row that says none is there.
TEST(GeraeteWahlModell, AktualisierenListsThePortsAgain) {
  Rechner r{{{}, {kEingebaut, kAdapter}, {}}};
  GeraeteWahlModell w = r.wahl(0);
  EXPECT_EQ(w.zeilen(), std::vector<std::string>{"Keine serielle Schnittstelle gefunden"});
  EXPECT_FALSE(w.listeWaehlbar());
  w.zeileWaehlen(0);
  EXPECT_EQ(w.name(), "/dev/ttyS0");  // the row saying none is no port
  w.aktualisieren();
  EXPECT_EQ(w.zeilen(), (std::vector<std::string>{"/dev/ttyS0", eintragText(kAdapter)}));
  EXPECT_TRUE(w.listeWaehlbar());
  w.zeileWaehlen(1);
  EXPECT_EQ(w.name(), kAdapter.kennung);
  w.aktualisieren();
  EXPECT_FALSE(w.listeWaehlbar());
  EXPECT_EQ(w.name(), kAdapter.kennung);  // the name stays as it was
  EXPECT_EQ(r.blicke, 3);
}

}  // namespace
