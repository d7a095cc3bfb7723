// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and saving as every window runs them, with a window and a port
// that only take notes.
#include "ablauf/sitzung.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "fenster/fenster_vormerkung.h"
#include "settings/ea_fehler.h"
#include "tests/gemeinsam/beispiel.h"
#include "tests/settings/testordner.h"
#include "tuning/fehler.h"
#include "tuning/frequenztext.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

class Notizfenster final : public Bedienfeld {
 public:
  void skalaZeigen(std::int32_t frequenz) override { skala = skalaText(frequenz); }
  void vfoZeigen(std::int32_t vfoFrequenz) override { vfo = vfoText(vfoFrequenz); }
  void zfKnopfTextSetzen(const Meldung& t) override { zfKnopf = t.in(Sprache::deutsch); }
  void titelSetzen(const std::string& t) override { titel = t; }
  void auswahlZeigen(Gruppe g, int index) override { auswahl[g] = index; }
  void gruppeFreigeben(Gruppe g) override { frei.push_back(g); }
  void zfSchalterZeigen(bool an) override { zfHaken = an; }
  void ueberGrenzeMelden() override { ++meldungen; }
  std::string eingabe(const Text&, const Text&, const std::string& v) override {
    return v;
  }
  void schliessen() override {}
  void portZeigen(bool, const Meldung&) override {}

  // Everything the window was shown.
  auto gezeigt() const { return std::tie(skala, vfo, zfKnopf, titel, auswahl, frei, zfHaken, meldungen); }

  std::string skala, vfo, zfKnopf, titel;
  std::map<Gruppe, int> auswahl;
  std::vector<Gruppe> frei;
  bool zfHaken = true;
  int meldungen = 0;
};

class Notizport final : public Portanschluss {
 public:
  void senden(const Abstimmnachricht& n) override {
    bytes.insert(bytes.end(), n.begin(), n.end());
    if (offen) aufDemDraht.insert(aufDemDraht.end(), n.begin(), n.end());
  }
  void einrichten(int index, std::int32_t baudrate) override {
    portIndex = index;
    geschwindigkeit = baudrate;
    offen = true;
  }
  Bytes bytes, aufDemDraht;  // everything sent; what was sent with a port set up
  int portIndex = -2;
  std::int32_t geschwindigkeit = 0;
  bool offen = false;
};

class SitzungTest : public ::testing::Test {
 protected:
  Testordner ordner;
  Notizfenster fenster;
  Notizport port;
  Sitzung sitzung{fenster, port};
};

// Without a file, and then with the file that start saves, start-up ends in
// the same window and on the same first message: 30 m with the IF added,
// VFO 19.1 MHz at 100 MHz.
TEST_F(SitzungTest, FirstStartAndTheFileItSavesGiveTheSameWindowAndMessage) {
  std::string erwartet = kBeispielCfg;
  erwartet.replace(erwartet.find("=14000000"), 9, "=10100000");
  for (const bool mitDatei : {false, true}) {
    SCOPED_TRACE(mitDatei ? "with the saved file" : "without a file");
    Notizfenster f;
    Notizport p;
    Sitzung s(f, p);
    s.starten(ordner.cfg().string());

    EXPECT_EQ(p.aufDemDraht, (Bytes{0x42, 0x60, 0xE5, 0x30, 0x50}));
    EXPECT_EQ(p.portIndex, 1);
    EXPECT_EQ(p.geschwindigkeit, 9600);
    EXPECT_EQ(f.titel, "VFO (QWIRP)    COM 2 /9600");
    EXPECT_EQ(f.skala, "10.100.000 Hz");
    EXPECT_EQ(f.vfo, "VFO = 19.100.000 Hz");
    EXPECT_EQ(f.zfKnopf, "&ZF = 9.000.000 Hz");
    EXPECT_EQ(f.auswahl, (std::map<Gruppe, int>{{Gruppe::schritt, 3},
                                                {Gruppe::band, 3},
                                                {Gruppe::port, 1}}));
    EXPECT_EQ(f.frei, (std::vector<Gruppe>{Gruppe::port, Gruppe::geschwindigkeit}));
    EXPECT_TRUE(f.zfHaken);

    s.speichern();
    EXPECT_EQ(dateiLesen(ordner.cfg()), erwartet);
  }
}

// Each selection from the file runs its command as it is set, before the
// port is open; only the last message reaches the line.
TEST_F(SitzungTest, SelectionsFromTheFileActInTheirOrder) {
  dateiSchreiben(ordner.cfg(),
                 "Startfrequenz    =7074000\r\n"
                 "Endfrequenz      =30000000\r\n"
                 "Taktfrequenz     =125000000\r\n"
                 "Zwischenfrequenz =-455000\r\n"
                 "Frequenz 160m    =1810000\r\n"
                 "Frequenz 80m     =3573000\r\n"
                 "Frequenz 40m     =7074000\r\n"
                 "Frequenz 30m     =10136000\r\n"
                 "Frequenz 20m     =14074000\r\n"
                 "Frequenz 17m     =18100000\r\n"
                 "Frequenz 15m     =21074000\r\n"
                 "Frequenz 12m     =24915000\r\n"
                 "Frequenz 10m     =28074000\r\n"
                 "ZF ein           =0\r\n"
                 "ZF-Addition      =4\r\n"
                 "Comport          =-2147483648\r\n"
                 "Bandschalter     =2\r\n"
                 "Schrittweite     =99\r\n"
                 "Datenrate        =3\r\n");
  sitzung.starten(ordner.cfg().string());

  const VfoZustand& z = sitzung.abstimmung().zustand();
  EXPECT_EQ(z.Frequenz, 7074000);
  EXPECT_TRUE(z.ZfAddieren);  // bit 2 of the mask: 40 m adds
  EXPECT_EQ(z.Schrittweite, 1);  // clamped to the last item
  EXPECT_EQ(sitzung.abstimmung().schrittIndex(), 5);
  EXPECT_FALSE(fenster.zfHaken);
  EXPECT_EQ(sitzung.portIndex(), 3);  // the lowest value wraps to COM4
  EXPECT_EQ(port.portIndex, 3);
  EXPECT_EQ(port.geschwindigkeit, 57600);
  EXPECT_EQ(fenster.titel, "VFO (QWIRP)    COM 4 /57600");
  // IF switched off: the VFO runs on the dial, 7074000 Hz at 125 MHz.
  EXPECT_EQ(fenster.vfo, "VFO = 7.074.000 Hz");
  EXPECT_EQ(port.aufDemDraht, (Bytes{0x35, 0xD0, 0x7C, 0x0E, 0x50}));
  EXPECT_GT(port.bytes.size(), port.aufDemDraht.size());
}

// A clock of 0 stops start-up at the first command that forms a word: the
// port is never set up and nothing is sent.
TEST_F(SitzungTest, AnErrorEndsStartUpWhereItIsRaised) {
  std::string cfg = kBeispielCfg;
  cfg.replace(cfg.find("=100000000"), 10, "=0");
  dateiSchreiben(ordner.cfg(), cfg);
  EXPECT_THROW(sitzung.starten(ordner.cfg().string()), EGleitkommaDivision);
  EXPECT_EQ(port.portIndex, -2);
  EXPECT_TRUE(port.bytes.empty());
  EXPECT_TRUE(fenster.titel.empty());
}

// The Win32 window is built after start-up, so that the first message need
// not wait for its controls: built then, it shows what a window there from
// the start shows, over-limit messages and a start ended by an error
// included, and from then on it gets every call.
TEST_F(SitzungTest, AWindowBuiltAfterStartUpShowsWhatStartUpShowed) {
  std::string ueberGrenze = kBeispielCfg;  // 36 MHz + 9 MHz IF over the 35 MHz limit
  ueberGrenze.replace(ueberGrenze.find("=14000000"), 9, "=36000000");
  std::string ohneTakt = kBeispielCfg;
  ohneTakt.replace(ohneTakt.find("=100000000"), 10, "=0");
  const struct {
    const char* name;
    std::string cfg;
    bool gelingt;
    bool ueberGrenzeGemeldet;
  } faelle[] = {{"without a file", "", true, false},
                {"the sample file", kBeispielCfg, true, false},
                {"over the limit", ueberGrenze, true, true},
                {"a clock of 0", ohneTakt, false, false}};
  for (const auto& [name, cfg, gelingt, ueberGrenzeGemeldet] : faelle) {
    SCOPED_TRACE(name);
    if (!cfg.empty()) dateiSchreiben(ordner.cfg(), cfg);
    const auto starten = [&](Sitzung& s) {
      try {
        s.starten(ordner.cfg().string());
        return true;
      } catch (const std::exception&) {
        return false;
      }
    };
    Notizfenster vonAnfang, spaeter;
    Notizport p1, p2;
    Sitzung s1(vonAnfang, p1);
    FensterVormerkung vormerkung;
    Sitzung s2(vormerkung, p2);
    EXPECT_EQ(starten(s1), gelingt);
    EXPECT_EQ(starten(s2), gelingt);
    EXPECT_EQ(p2.aufDemDraht, p1.aufDemDraht);
    EXPECT_EQ(vonAnfang.meldungen > 0, ueberGrenzeGemeldet);

    vormerkung.anbinden(spaeter);
    EXPECT_EQ(spaeter.gezeigt(), vonAnfang.gezeigt());
    s1.portWaehlen(2);
    s2.portWaehlen(2);
    EXPECT_EQ(spaeter.gezeigt(), vonAnfang.gezeigt());
  }
}

// Port and speed chosen in the window are saved, not applied.
TEST_F(SitzungTest, PortAndSpeedChoicesAreSavedForTheNextStart) {
  sitzung.starten(ordner.cfg().string());
  sitzung.portWaehlen(3);
  sitzung.geschwindigkeitWaehlen(2);
  EXPECT_EQ(port.portIndex, 1);
  EXPECT_EQ(fenster.auswahl[Gruppe::port], 3);
  sitzung.speichern();
  const std::string gespeichert = dateiLesen(ordner.cfg());
  EXPECT_NE(gespeichert.find("Comport          =4\r\n"), std::string::npos);
  EXPECT_NE(gespeichert.find("Datenrate        =2\r\n"), std::string::npos);
}

}  // namespace
