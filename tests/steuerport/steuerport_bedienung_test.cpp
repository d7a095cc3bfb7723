// SPDX-License-Identifier: GPL-3.0-or-later
// How the operator runs the control port, the same in both windows: start-up
// from the option or the stored choice, what the dialog opens with, the port
// as typed, and the state line that follows the port while it is shown.
#include "funk/funkmodell.h"
#include "steuerport/steuerport_bedienung.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "steuerport/server.h"
#include "steuerport/steuerport.h"
#include "testnetz.h"

namespace {

class SteuerportBedienung : public ::testing::Test {
 protected:
  static Vorlieben gespeichert(const std::string& adresse, const std::string& port, bool an = true) {
    Vorlieben v;
    v.steuerport = an;
    v.adresse = adresse;
    v.port = port;
    return v;
  }

  TestGeraet geraet;

  Funkmodell modell{geraet};
  Warteschleife schleife;
  Steuerport steuerport{modell, schleife};
};

// --rigctld wins over the stored choice; a stored choice that is off, or
// names no address, leaves nothing listening.
TEST_F(SteuerportBedienung, StartUpTakesTheOptionOverTheStoredChoice) {
  const int option = freierPort(), gespeichertePort = freierPort();
  const Vorlieben an = gespeichert("127.0.0.1", std::to_string(gespeichertePort));
  steuerportStarten(steuerport, std::to_string(option), an);
  EXPECT_EQ(steuerport.ziel()->port, option);
  EXPECT_TRUE(verbinden(option).gueltig());

  Steuerport zweiter(modell, schleife);
  steuerportStarten(zweiter, std::nullopt, an);
  EXPECT_TRUE(zweiter.lauscht());
  EXPECT_TRUE(verbinden(gespeichertePort).gueltig());

  Steuerport aus(modell, schleife);
  steuerportStarten(aus, std::nullopt, gespeichert("127.0.0.1", "4532", false));
  EXPECT_FALSE(aus.an());

  const struct {
    std::string adresse, port, ziel;
  } schlecht[] = {
      {"127.0.0.1", "99999", "127.0.0.1:99999"},
      {"127.0.0.1", "abc", "127.0.0.1:abc"},
      {"127.0.0.1", "0", "127.0.0.1:0"},
      {"::1", "x", "[::1]:x"},
  };
  for (const auto& f : schlecht) {
    Steuerport dritter(modell, schleife);
    testing::internal::CaptureStderr();
    steuerportStarten(dritter, std::nullopt, gespeichert(f.adresse, f.port));
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(dritter.lauscht()) << f.port;
    EXPECT_EQ(dritter.zustand().in(Sprache::deutsch),
              "Kann nicht auf " + f.ziel + " lauschen: keine gültige Adresse.");
  }
}

// The dialog opens with what runs now, else with what is stored; an address
// that is neither this computer nor every network is a third entry, as it
// is; a stored port that is no port gives the default.
TEST_F(SteuerportBedienung, DialogOpensWithWhatRunsElseWhatIsStored) {
  const struct {
    std::string adresse, port;
    int gewaehlt;
    std::vector<std::string> eintraege;  // beyond the two always there
    std::uint16_t erwartetPort;
    bool warnen;
  } faelle[] = {
      {"127.0.0.1", "4532", 0, {}, 4532, false},
      {"", "4600", 0, {}, 4600, false},
      {"localhost", "65535", 0, {}, 65535, false},
      {"0.0.0.0", "1", 1, {}, 1, true},
      {"::", "abc", 2, {"::"}, 4532, true},
      {"192.0.2.7", "99999", 2, {"192.0.2.7"}, 4532, false},
      {"::1", "0", 2, {"::1"}, 4532, false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.adresse + " " + f.port);
    const SteuerportWahl wahl(steuerport, gespeichert(f.adresse, f.port));
    EXPECT_FALSE(wahl.an());
    EXPECT_FALSE(wahl.felderFrei());
    EXPECT_EQ(wahl.adresse(), f.gewaehlt);
    std::vector<std::string> texte;
    for (const auto& a : wahl.adressen()) texte.push_back(a.text.in(Sprache::deutsch));
    std::vector<std::string> erwartet = {"Nur dieser Rechner (127.0.0.1)", "Alle Netze (0.0.0.0)"};
    erwartet.insert(erwartet.end(), f.eintraege.begin(), f.eintraege.end());
    EXPECT_EQ(texte, erwartet);
    EXPECT_EQ(wahl.adressen()[1].text.in(Sprache::englisch), "Every network (0.0.0.0)");
    EXPECT_EQ(wahl.port(), f.erwartetPort);
    EXPECT_EQ(wahl.warnen(), f.warnen);
  }

  // What runs wins over what is stored; one that could not listen names
  // where it was asked to.
  const int p = freierPort();
  ASSERT_TRUE(steuerport.starten("[::1]:" + std::to_string(p)));
  SteuerportWahl laeuft(steuerport, gespeichert("0.0.0.0", "4600"));
  EXPECT_TRUE(laeuft.an());
  EXPECT_TRUE(laeuft.felderFrei());
  EXPECT_EQ(laeuft.adressen().at(2).wert, "::1");
  EXPECT_EQ(laeuft.adresse(), 2);
  EXPECT_EQ(laeuft.port(), p);
  EXPECT_FALSE(laeuft.warnen());
  laeuft.adresseWaehlen(1);
  EXPECT_TRUE(laeuft.warnen());
  laeuft.adresseWaehlen(7);  // no such entry: the choice stays
  EXPECT_EQ(laeuft.adresse(), 1);
  laeuft.anSetzen(false);
  EXPECT_FALSE(laeuft.felderFrei());
}

// A port field that takes any text: 1..65535 in decimal digits, else the
// port stays as it was.
TEST_F(SteuerportBedienung, PortAsTyped) {
  SteuerportWahl wahl(steuerport, gespeichert("127.0.0.1", "4532"));
  const std::pair<const char*, int> faelle[] = {
      {"1", 1},      {"65535", 65535}, {"04533", 4533}, {"0", 0},   {"65536", 0},
      {"", 0},       {"abc", 0},       {"45 ", 0},      {" 45", 0}, {"-1", 0},
      {"+5", 0},     {"4294967297", 0}, {"1e3", 0},
  };
  for (const auto& [text, port] : faelle) {
    wahl.portSetzen(4532);
    EXPECT_EQ(wahl.portLesen(text), port != 0) << text;
    EXPECT_EQ(wahl.port(), port != 0 ? port : 4532) << text;
  }
}

// The state line is shown at once and follows the port while it is shown,
// then no longer; every network adds its warning to what the port says.
TEST_F(SteuerportBedienung, StateLineFollowsThePortWhileShown) {
  std::vector<std::string> zeilen;
  const int p = freierPort();
  {
    const SteuerportZustandFolgen folgen(
        steuerport, [&](const std::string& zeile) { zeilen.push_back(zeile); });
    ASSERT_EQ(zeilen, std::vector<std::string>{"Aus: nichts lauscht."});
    ASSERT_TRUE(steuerport.starten("0.0.0.0:" + std::to_string(p)));
    const std::string warnung = ueberallWarnung({"0.0.0.0", static_cast<std::uint16_t>(p)}).wortlaut();
    EXPECT_EQ(zeilen.back(),
              "Lauscht auf 0.0.0.0:" + std::to_string(p) + "; verbundene Programme: 0.\n" + warnung);
    EXPECT_EQ(steuerport.warnung(), ueberallWarnung({"0.0.0.0", static_cast<std::uint16_t>(p)}));
    const TestSocket kunde = verbinden(p);
    ASSERT_TRUE(bedienen(schleife, [&] { return zeilen.back().ends_with(": 1.\n" + warnung); }))
        << zeilen.back();
  }
  const std::size_t gesehen = zeilen.size();
  ASSERT_TRUE(steuerport.starten("127.0.0.1:" + std::to_string(p)));
  EXPECT_TRUE(steuerport.warnung().leer());
  steuerport.anhalten();
  EXPECT_TRUE(steuerport.warnung().leer());
  EXPECT_EQ(zeilen.size(), gesehen);
}

}  // namespace
