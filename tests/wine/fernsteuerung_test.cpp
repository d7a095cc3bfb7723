// SPDX-License-Identifier: GPL-3.0-or-later
// The control port of the real vfo.exe under Wine, as station software on
// the same PC meets it: Hamlib's own clients (rigctl, python3-hamlib) and a
// plain socket over 127.0.0.1, the tuning messages read from the pty behind
// COM2; and the Steuerport dialog reached by keys, kept in vfo.conf.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "../e2e/flut.h"
#include "../e2e/hamlib_kunden.h"
#include "../e2e/tcp_kunde.h"
#include "fenster_unter_wine.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const std::string kDialog = "Steuerport (rigctld)";

// vfo.conf lies in the prefix, which all the tests share.
class FernsteuerungUnterWine : public FensterUnterWine {
 protected:
  void SetUp() override {
    FensterUnterWine::SetUp();
    fs::remove(conf_);
  }
  void TearDown() override { fs::remove(conf_); }

  // vfo.conf with the control port kept on at port.
  void gespeichert(int port) {
    fs::create_directories(conf_.parent_path());
    dateiSchreiben(conf_, "[Steuerport]\nan=true\nadresse=127.0.0.1\nport=" +
                              std::to_string(port) + "\n");
  }

  // vfo.conf once it is there: OK starts the port first, then saves.
  std::string gespeichertBinnen() {
    for (int i = 0; i < 50 && !fs::exists(conf_); ++i) std::this_thread::sleep_for(200ms);
    return dateiLesen(conf_);
  }

  // "E&xtras" -> "Steuerport (rigctld) ..." by keys: the dialog's window.
  // A busy machine may open the menu after Return came: then again.
  Window dialogOeffnen() {
    for (int versuch = 0; versuch < 3; ++versuch) {
      anzeige_.taste(fenster_, "x", true);
      std::this_thread::sleep_for(500ms);
      anzeige_.taste(fenster_, "Return");
      if (const Window w = box(kDialog, 5s)) return w;
      anzeige_.taste(fenster_, "Escape");
    }
    return 0;
  }

  const fs::path conf_ = fs::path(appData()) / "vfo" / "vfo.conf";
};

// The stored choice starts the port: rigctl and python3-hamlib set and read
// the dial, each setting reaches COM2; what the port refuses sends nothing.
TEST_F(FernsteuerungUnterWine, HamlibClientsTuneVfoExeAndRefusedLinesSendNothing) {
  const int port = freierPort();
  gespeichert(port);
  ASSERT_NO_FATAL_FAILURE(starten(k19100000));
  ASSERT_TRUE(lauschtBinnen(port, 30s));

  EXPECT_EQ(rigctl(port, "F 14074000 f"), "14074000\n");
  EXPECT_EQ(com2_.lesen(5), nachrichtFuer(14074000, false));  // 20 m
  EXPECT_EQ(pythonHamlib(port, 7074000), std::make_pair(std::string("7074000 0\n"), 0));
  EXPECT_EQ(com2_.lesen(5), nachrichtFuer(7074000));

  TcpKunde kunde(port);
  ASSERT_TRUE(kunde.verbunden());
  for (const auto& [zeile, antwort] : abgelehnteZeilen()) {
    EXPECT_EQ(kunde.frage(zeile), antwort) << zeile;
  }
  EXPECT_NE(rigctl(port, "F 30000000").find("Invalid parameter"), std::string::npos);
  EXPECT_TRUE(com2_.nichtsAngekommen());
  EXPECT_EQ(kunde.frage("f"), "7074000\n");
  EXPECT_EQ(anzeige_.fenster(vfo_->pid(), "Fehler", 300ms), 0u) << "a box for a remote line";
  // The edge itself is tuned.
  EXPECT_EQ(kunde.frage("F " + std::to_string(kObereGrenze)), "RPRT 0\n");
  EXPECT_EQ(com2_.lesen(5), nachrichtFuer(kObereGrenze));
}

// One client sends f as fast as it can and never reads; another, polling f
// every 50 ms as a logger does, gets every answer well inside Hamlib's 10 s,
// and the window tunes by F3 all the while.
TEST_F(FernsteuerungUnterWine, FloodStarvesNeitherTheOtherClientsNorTheWindow) {
  const int port = freierPort();
  gespeichert(port);
  ASSERT_NO_FATAL_FAILURE(starten(k19100000));
  ASSERT_TRUE(lauschtBinnen(port, 30s));
  Flut flut(port, "f");
  std::this_thread::sleep_for(300ms);
  int richtig = 0;
  std::vector<double> wartezeiten;
  std::thread abfrager([&] { wartezeiten = abfragen(port, 40, 50ms, 10s, richtig); });
  for (int i = 1; i <= 3; ++i) {
    std::this_thread::sleep_for(300ms);
    anzeige_.taste(fenster_, "F3");
    EXPECT_EQ(com2_.lesen(5), nachrichtFuer(10100000 + 100 * i));
  }
  abfrager.join();
  EXPECT_EQ(richtig, 40);
  ASSERT_FALSE(wartezeiten.empty());
  EXPECT_LT(*std::max_element(wartezeiten.begin(), wartezeiten.end()), 2000.0);
  EXPECT_GT(flut.gesendet(), 1 << 20);  // the flood did flow
}

// A frequency from station software selects the band item that holds it,
// and the IF takes that band's sign; between the bands the item stays.
// Quitting keeps the item the last remote frequency chose.
TEST_F(FernsteuerungUnterWine, RemoteFrequencySelectsTheBandItemThatHoldsIt) {
  const int port = freierPort();
  gespeichert(port);
  ASSERT_NO_FATAL_FAILURE(starten(k19100000));  // 30 m
  ASSERT_TRUE(lauschtBinnen(port, 30s));
  const struct {
    const char* hz;
    std::int32_t skala;
    bool zfAddiert;
  } schritte[] = {
      {"14074000", 14074000, false},  // 30 m -> 20 m
      {"12000000", 12000000, false},  // between 30 m and 20 m: 20 m stays
      {"7030000", 7030000, true},     // 20 m -> 40 m, beyond 20 m's range
      {"12000000", 12000000, true},   // 40 m stays
  };
  for (const auto& s : schritte) {
    EXPECT_EQ(rigctl(port, std::string("F ") + s.hz + " f"), std::string(s.hz) + "\n");
    EXPECT_EQ(com2_.lesen(5), nachrichtFuer(s.skala, s.zfAddiert)) << s.hz;
  }
  anzeige_.taste(fenster_, "q");
  endetMitNull();
  EXPECT_NE(dateiLesen(ordner_.pfad() / "vfo.cfg").find("Bandschalter     =2\r\n"),
            std::string::npos);
}

// A remote frequency whose text is longer than the one shown (a digit more)
// shows whole on the dial and the VFO line: the frequency and VFO frames
// look as they do after F3 and F4 bring the same frequency back by keys.
// (7074000 is on 40 m, IF added; 14074000 on 20 m, IF subtracted.)
TEST_F(FernsteuerungUnterWine, RemoteFrequencyThatLengthensTheTextShowsItWhole) {
  const int port = freierPort();
  gespeichert(port);
  ASSERT_NO_FATAL_FAILURE(starten(k19100000));
  ASSERT_TRUE(lauschtBinnen(port, 30s));
  TcpKunde kunde(port);
  ASSERT_TRUE(kunde.verbunden());
  // The upper part of the window, where the two frames lie, once it has
  // painted what the message before reported.
  const auto rahmen = [&] {
    std::this_thread::sleep_for(500ms);
    const Bild b = anzeige_.bild(fenster_);
    std::vector<std::uint32_t> punkte;
    for (int y = 0; y < std::min(b.hoehe, 200); ++y) {
      for (int x = 0; x < std::min(b.breite, 420); ++x) punkte.push_back(b.punkt(x, y));
    }
    return punkte;
  };
  EXPECT_EQ(kunde.frage("F 7074000"), "RPRT 0\n");
  EXPECT_EQ(com2_.lesen(5), nachrichtFuer(7074000));
  EXPECT_EQ(kunde.frage("F 14074000"), "RPRT 0\n");
  EXPECT_EQ(com2_.lesen(5), nachrichtFuer(14074000, false));
  const auto ferngesteuert = rahmen();
  anzeige_.taste(fenster_, "F3");
  EXPECT_EQ(com2_.lesen(5), nachrichtFuer(14074100, false));
  anzeige_.taste(fenster_, "F4");
  EXPECT_EQ(com2_.lesen(5), nachrichtFuer(14074000, false));
  EXPECT_TRUE(ferngesteuert == rahmen()) << "the remote frequency's text is cut";
}

// Without vfo.conf nothing listens. The dialog, reached by keys, turns the
// port on at the port typed and keeps it; its state line follows the
// clients; every network shows the warning beside the choice and in the
// state line, where the Linux program also writes it to standard error.
// While the dialog is open, its loop serves the port.
TEST_F(FernsteuerungUnterWine, DialogByTheMenuTurnsThePortOnAndKeepsIt) {
  const int port = freierPort();
  ASSERT_NO_FATAL_FAILURE(starten(k19100000));
  EXPECT_FALSE(lauschtBinnen(port, 500ms));

  Window dialog = dialogOeffnen();
  ASSERT_NE(dialog, 0u) << "no dialog";
  const std::string texte = fenstertexte(kDialog);
  EXPECT_NE(texte.find("Steuerport &einschalten\n"), std::string::npos) << texte;
  EXPECT_NE(texte.find("Aus: nichts lauscht.\n"), std::string::npos) << texte;
  EXPECT_NE(texte.find("Nur dieser Rechner (127.0.0.1)\n"), std::string::npos) << texte;
  EXPECT_NE(texte.find("4532\n"), std::string::npos) << texte;
  EXPECT_EQ(texte.find("Achtung"), std::string::npos) << texte;
  anzeige_.taste(dialog, "space");  // on
  anzeige_.taste(dialog, "Tab");    // the address
  anzeige_.taste(dialog, "Tab");    // the port, its text selected
  anzeige_.tippen(dialog, std::to_string(port));
  anzeige_.taste(dialog, "Return");
  ASSERT_TRUE(lauschtBinnen(port, 30s));
  EXPECT_EQ(gespeichertBinnen(),
            "[Steuerport]\nadresse=127.0.0.1\nan=true\nport=" + std::to_string(port) + "\n");

  TcpKunde kunde(port);
  ASSERT_TRUE(kunde.verbunden());
  EXPECT_EQ(kunde.frage("F 3573000"), "RPRT 0\n");
  EXPECT_EQ(com2_.lesen(5), nachrichtFuer(3573000));
  dialog = dialogOeffnen();
  ASSERT_NE(dialog, 0u) << "no dialog";
  const std::string wo = "0.0.0.0:" + std::to_string(port);
  EXPECT_TRUE(zeigt(kDialog, "Lauscht auf 127.0.0.1:" + std::to_string(port) +
                                 "; verbundene Programme: 1.\n"));
  // The dialog's own loop serves the port meanwhile.
  EXPECT_EQ(kunde.frage("F 7074000"), "RPRT 0\n");
  EXPECT_EQ(com2_.lesen(5), nachrichtFuer(7074000));
  EXPECT_EQ(kunde.frage("f"), "7074000\n");
  // Every network: the warning at once, the port moved on OK.
  anzeige_.taste(dialog, "Tab");
  anzeige_.taste(dialog, "Down");
  EXPECT_TRUE(zeigt(kDialog, "Achtung: Jeder, der diesen Rechner"));
  anzeige_.taste(dialog, "Return");
  EXPECT_TRUE(kunde.geschlossen(10s));
  EXPECT_TRUE(lauschtBinnen(port, 30s));
  dialog = dialogOeffnen();
  ASSERT_NE(dialog, 0u) << "no dialog";
  EXPECT_TRUE(zeigt(kDialog, "Lauscht auf " + wo + "; verbundene Programme: 0.\nvfo: Steuerport " +
                                 wo + " auf allen Netzen: jeder, der diesen Rechner erreicht, kann "
                                      "den VFO abstimmen (ohne Anmeldung)\n"));
  anzeige_.taste(dialog, "Escape");
  EXPECT_NE(dateiLesen(conf_).find("adresse=0.0.0.0\n"), std::string::npos);
}

}  // namespace
