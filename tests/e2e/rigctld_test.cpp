// SPDX-License-Identifier: GPL-3.0-or-later
// The control port of the real program as station software meets it:
// Hamlib's own clients and plain sockets against vfo --rigctld, the tuning
// messages read from the pty that stands in for COM2.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "flut.h"
#include "hamlib_kunden.h"
#include "programm_test.h"
#include "tcp_kunde.h"

namespace {

using namespace std::chrono_literals;

class Fernsteuerung : public ProgrammTest {
 protected:
  // Starts vfo with its control port on a free port and waits for the first
  // tuning message and then for the port, which opens after it.
  void starten() {
    port = freierPort();
    auto o = optionen();
    o.argumente = {"--rigctld=127.0.0.1:" + std::to_string(port)};
    vfo = std::make_unique<VfoLauf>(ports, o);
    ASSERT_EQ(ports[1].lesen(5), nachrichtFuer(10100000));
    ASSERT_TRUE(lauschtBinnen(port));
  }
  std::string rigctl(const std::string& befehle) { return ::rigctl(port, befehle); }
  bool fehlerfenster() { return x.fenster(vfo->pid(), "Fehler", 300ms) != 0; }

  int port = 0;
  std::unique_ptr<VfoLauf> vfo;
};

TEST_F(Fernsteuerung, HamlibClientsTuneAndReadTheDial) {
  starten();
  // Debian's rigctl through Hamlib's NET rigctl backend: open, set, read.
  EXPECT_EQ(rigctl("F 14074000 f"), "14074000\n");
  EXPECT_EQ(ports[1].lesen(5), nachrichtFuer(14074000, false));  // 20 m
  EXPECT_EQ(rigctl("m v s t"), "USB\n3000\nVFOA\n0\nVFOA\n0\n");
  EXPECT_EQ(rigctl("M PKTFM 12000 m"), "FM-D\n12000\n");  // Hamlib 4.5 names PKTFM so

  // python3-hamlib, as scripts and loggers use it.
  const auto [text, status] = pythonHamlib(port, 7074000);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(text, "7074000 0\n");
  EXPECT_EQ(ports[1].lesen(5), nachrichtFuer(7074000));
  EXPECT_TRUE(ports[1].alles().empty());
  EXPECT_FALSE(fehlerfenster());
}

// Station software knows nothing of the band items: a frequency selects the
// item whose band holds it, and the IF takes that band's sign (9 MHz
// subtracted on 20 m, added on 40 m); between the bands the item stays.
// Quitting keeps the item the last remote frequency chose.
TEST_F(Fernsteuerung, RemoteFrequencySelectsTheBandItemThatHoldsIt) {
  starten();  // 30 m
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
    EXPECT_EQ(rigctl(std::string("F ") + s.hz + " f"), std::string(s.hz) + "\n");
    EXPECT_EQ(ports[1].lesen(5), nachrichtFuer(s.skala, s.zfAddiert)) << s.hz;
  }
  const Window w = x.fenster(vfo->pid(), kTitel);
  ASSERT_NE(w, 0u);
  x.taste(w, "q");
  ASSERT_EQ(vfo->ende(), 0);
  const auto cfgText = dateiInhalt(cfg());
  EXPECT_NE(std::string(cfgText.begin(), cfgText.end()).find("Bandschalter     =2\r\n"),
            std::string::npos);
}

TEST_F(Fernsteuerung, RefusedCommandsSendNothingAndOpenNoBox) {
  starten();
  TcpKunde kunde(port);
  ASSERT_TRUE(kunde.verbunden());
  for (const auto& [zeile, antwort] : abgelehnteZeilen()) {
    EXPECT_EQ(kunde.frage(zeile), antwort) << zeile;
  }
  EXPECT_EQ(kunde.frage("f"), "10100000\n");
  EXPECT_TRUE(ports[1].alles().empty());
  EXPECT_FALSE(fehlerfenster());
  // rigctl reports the refusal.
  EXPECT_NE(rigctl("F 30000000").find("Invalid parameter"), std::string::npos);
  EXPECT_TRUE(ports[1].alles().empty());
  // The edge itself is tuned.
  EXPECT_EQ(kunde.frage("F " + std::to_string(kObereGrenze)), "RPRT 0\n");
  EXPECT_EQ(ports[1].lesen(5), nachrichtFuer(kObereGrenze));
}

// Split as WSJT-X sets it through Hamlib: VFO B and split cost nothing on
// the wire; PTT puts the generator on B (on 20 m: IF subtracted, while the
// 30 m item stays), receive back on the dial; V VFOB moves the dial to B.
TEST_F(Fernsteuerung, SplitAndPttWithRigctl) {
  starten();
  EXPECT_EQ(rigctl("I 14076000 S 1 VFOB s t v"), "1\nVFOB\n0\nVFOA\n");
  EXPECT_TRUE(ports[1].alles().empty());
  // Hamlib's NET backend reads B only with a VFO argument, which this port
  // does not take; a plain client reads it.
  TcpKunde kunde(port);
  ASSERT_TRUE(kunde.verbunden());
  EXPECT_EQ(kunde.frage("i"), "14076000\n");
  EXPECT_EQ(rigctl("T 1 t f"), "1\n10100000\n");
  EXPECT_EQ(ports[1].lesen(5), nachrichtFuer(14076000, false));
  EXPECT_EQ(rigctl("T 0 t"), "0\n");
  EXPECT_EQ(ports[1].lesen(5), nachrichtFuer(10100000));

  // V from a client that sends it (Hamlib's NET backend does not: see
  // \dump_state) moves the dial to B; I over the limit is refused.
  EXPECT_EQ(kunde.frage("V VFOB"), "RPRT 0\n");
  EXPECT_EQ(ports[1].lesen(5), nachrichtFuer(14076000, false));
  EXPECT_EQ(rigctl("v f s"), "VFOB\n14076000\n0\nVFOB\n");
  EXPECT_EQ(kunde.frage("V VFOA"), "RPRT 0\n");
  EXPECT_EQ(ports[1].lesen(5), nachrichtFuer(10100000));
  EXPECT_NE(rigctl("I 26000001").find("Invalid parameter"), std::string::npos);
  EXPECT_TRUE(ports[1].alles().empty());
  EXPECT_FALSE(fehlerfenster());
}

// A client that floods one endless line loses its connection; another keeps
// being served meanwhile. A command whose line end never comes is not run.
TEST_F(Fernsteuerung, EndlessLineClosesOnlyItsConnectionAndHalfLinesNeverRun) {
  starten();
  TcpKunde flut(port), kunde(port);
  ASSERT_TRUE(flut.verbunden() && kunde.verbunden());
  std::thread schreiber([&flut] { flut.senden(std::string(1 << 20, 'F')); });
  for (int i = 0; i < 50; ++i) {
    const std::int32_t hz = 7000000 + i;
    ASSERT_EQ(kunde.frage("F " + std::to_string(hz)), "RPRT 0\n");
    ASSERT_EQ(ports[1].lesen(5), nachrichtFuer(hz));
    ASSERT_EQ(kunde.frage("f"), std::to_string(hz) + "\n");
  }
  schreiber.join();
  EXPECT_TRUE(flut.geschlossen());

  {
    // A complete line over the bound is not run either: 5000 get_freq.
    TcpKunde lang(port);
    ASSERT_TRUE(lang.senden(std::string(5000, 'f') + "\n"));
    EXPECT_EQ(lang.zeile(), std::nullopt);  // no answer ...
    EXPECT_TRUE(lang.geschlossen());         // ... and the connection closed
  }
  {
    TcpKunde halb(port);
    ASSERT_EQ(halb.frage("f"), "7000049\n");
    halb.senden("F 3500000");  // and hangs up
  }
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(kunde.frage("f"), "7000049\n");
  EXPECT_TRUE(ports[1].alles().empty());
}

// A client that sends commands without end and never reads its answers is
// closed once they pass the bound; another client is served all the while.
TEST_F(Fernsteuerung, ClientThatNeverReadsIsClosedAndOthersAreServed) {
  starten();
  TcpKunde flut(port), kunde(port);
  ASSERT_TRUE(flut.verbunden() && kunde.verbunden());
  std::atomic<bool> geschlossen{false};
  std::thread schreiber([&] {
    std::string zeilen;
    for (int i = 0; i < 1 << 16; ++i) zeilen += "f\n";
    // Up to 64 MiB of commands: far more than the bound and the sockets hold.
    for (int i = 0; i < 256 && !geschlossen; ++i) geschlossen = !flut.senden(zeilen);
  });
  for (int i = 0; i < 50; ++i) {
    const std::int32_t hz = 7000000 + i;
    ASSERT_EQ(kunde.frage("F " + std::to_string(hz)), "RPRT 0\n");
    ASSERT_EQ(ports[1].lesen(5), nachrichtFuer(hz));
  }
  schreiber.join();
  EXPECT_TRUE(geschlossen);
  EXPECT_EQ(kunde.frage("f"), "7000049\n");
}

// One client sends f as fast as it can and never reads; another, polling f
// every 50 ms as a logger does, gets every answer well inside Hamlib's 10 s,
// and the window tunes by F3 all the while.
TEST_F(Fernsteuerung, FloodStarvesNeitherTheOtherClientsNorTheWindow) {
  starten();
  const Window w = x.fenster(vfo->pid(), kTitel);
  ASSERT_NE(w, 0u);
  Flut flut(port, "f");
  std::this_thread::sleep_for(300ms);
  int richtig = 0;
  std::vector<double> wartezeiten;
  std::thread abfrager([&] { wartezeiten = abfragen(port, 40, 50ms, 10s, richtig); });
  for (int i = 1; i <= 3; ++i) {
    std::this_thread::sleep_for(300ms);
    x.taste(w, "F3");
    EXPECT_EQ(ports[1].lesen(5), nachrichtFuer(10100000 + 100 * i));
  }
  abfrager.join();
  EXPECT_EQ(richtig, 40);
  ASSERT_FALSE(wartezeiten.empty());
  EXPECT_LT(*std::max_element(wartezeiten.begin(), wartezeiten.end()), 2000.0);
  EXPECT_GT(flut.gesendet(), 1 << 20);  // the flood did flow
}

// 32 loggers polling ten times a second: every poll answered, with the dial
// frequency that another client is setting meanwhile.
TEST_F(Fernsteuerung, ThirtyTwoPollingClientsGetEveryAnswer) {
  starten();
  constexpr int kKunden = 32;
  constexpr int kAbfragen = 30;
  std::atomic<int> richtig{0};
  std::vector<std::thread> kunden;
  for (int k = 0; k < kKunden; ++k) {
    kunden.emplace_back([&] {
      TcpKunde kunde(port);
      for (int i = 0; i < kAbfragen; ++i) {
        const auto antwort = kunde.frage("f");
        if (antwort == "10100000\n" || antwort == "14074000\n") ++richtig;
        std::this_thread::sleep_for(100ms);
      }
    });
  }
  TcpKunde steller(port);
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(steller.frage(i % 2 ? "F 10100000" : "F 14074000"), "RPRT 0\n");
    EXPECT_EQ(ports[1].lesen(5), i % 2 ? nachrichtFuer(10100000) : nachrichtFuer(14074000, false));
    std::this_thread::sleep_for(100ms);
  }
  for (auto& t : kunden) t.join();
  EXPECT_EQ(richtig, kKunden * kAbfragen);
}

// Up to the limit every client is served; one more is closed at once and the
// others go on; a freed place can be taken again.
TEST_F(Fernsteuerung, ConnectionsBeyondTheLimitAreClosedCleanly) {
  starten();
  constexpr int kGrenze = 64;
  std::vector<std::unique_ptr<TcpKunde>> kunden;
  for (int i = 0; i < kGrenze; ++i) {
    kunden.push_back(std::make_unique<TcpKunde>(port));
    ASSERT_EQ(kunden.back()->frage("v"), "VFOA\n") << i;
  }
  TcpKunde zuviel(port);
  ASSERT_TRUE(zuviel.verbunden());
  EXPECT_TRUE(zuviel.geschlossen());
  EXPECT_EQ(kunden.front()->frage("f"), "10100000\n");
  EXPECT_EQ(kunden.back()->frage("q"), "RPRT 0\n");
  EXPECT_TRUE(kunden.back()->geschlossen());
  std::this_thread::sleep_for(200ms);
  TcpKunde nachfolger(port);
  EXPECT_EQ(nachfolger.frage("f"), "10100000\n");
}

// A port that is taken or an address that is not this machine's: one line on
// standard error, worded as it was when QTcpServer gave the reason, and the
// program tunes as always.
TEST_F(Fernsteuerung, UnusablePortLeavesTheProgramRunningWithoutIt) {
  const Lauscher lauscher;
  const int belegt = lauscher.port();

  const struct {
    std::string argument, ziel, grund;
  } faelle[] = {
      {"--rigctld=" + std::to_string(belegt), "127.0.0.1:" + std::to_string(belegt),
       "The bound address is already in use"},
      {"--rigctld=192.0.2.1:4532", "192.0.2.1:4532", "The address is not available"},
  };
  for (const auto& [argument, ziel, grund] : faelle) {
    auto o = optionen();
    o.argumente = {argument};
    o.fehlerausgabe = ordner.pfad() / "stderr";
    VfoLauf lauf(ports, o);
    EXPECT_EQ(ports[1].lesen(5), nachrichtFuer(10100000));
    const Window w = x.fenster(lauf.pid(), kTitel);
    EXPECT_NE(w, 0u);
    x.taste(w, "F3");  // Up by hand still works
    EXPECT_EQ(ports[1].lesen(5), nachrichtFuer(10100100));
    const auto text = dateiInhalt(o.fehlerausgabe);
    const std::string meldung(text.begin(), text.end());
    // Qt may add notes of its own; the program says one line.
    EXPECT_NE(meldung.find("vfo: rigctld-Port " + ziel + " nicht verfügbar (" + grund +
                           "); weiter ohne ihn\n"),
              std::string::npos)
        << meldung;
    EXPECT_EQ(meldung.find("vfo:"), meldung.rfind("vfo:")) << meldung;
    EXPECT_EQ(lauf.ende(200ms), std::nullopt);
  }
}

TEST_F(Fernsteuerung, AddressForms) {
  // IPv6 loopback in brackets.
  port = freierPort();
  auto o = optionen();
  o.argumente = {"--rigctld=[::1]:" + std::to_string(port)};
  {
    VfoLauf lauf(ports, o);
    ASSERT_EQ(ports[1].lesen(5), nachrichtFuer(10100000));
    TcpKunde kunde(port, 10s, "::1");
    ASSERT_TRUE(kunde.verbunden());
    EXPECT_EQ(kunde.frage("F 3573000"), "RPRT 0\n");
    EXPECT_EQ(ports[1].lesen(5), nachrichtFuer(3573000));
  }
  // Values that name no address end the run before anything starts.
  for (const char* falsch : {"--rigctld=abc", "--rigctld=0", "--rigctld=65536", "--rigctld=::1:4532",
                             "--rigctld=[127.0.0.1]:4532", "--rigctld=127.0.0.1:"}) {
    o.argumente = {falsch};
    o.fehlerausgabe = ordner.pfad() / "stderr";
    VfoLauf lauf(ports, o);
    EXPECT_EQ(lauf.ende(), 2) << falsch;
    const auto text = dateiInhalt(o.fehlerausgabe);
    EXPECT_NE(std::string(text.begin(), text.end()).find("ungültige Adresse"), std::string::npos)
        << falsch;
    for (auto& p : ports) EXPECT_TRUE(p.alles(50ms).empty()) << falsch;
  }
}

// Listening on every network warns in one line that anyone there can tune;
// loopback and a named address say nothing. Either way the port answers.
TEST_F(Fernsteuerung, EveryNetworkIsNamedOnStandardError) {
  const struct {
    std::string adresse;  // as given to --rigctld, without the port
    std::string kunde;    // where the client connects
    bool warnung;
  } faelle[] = {
      {"0.0.0.0", "127.0.0.1", true},
      {"[::]", "::1", true},
      {"127.0.0.1", "127.0.0.1", false},
      {"[::1]", "::1", false},
  };
  for (const auto& f : faelle) {
    port = freierPort();
    auto o = optionen();
    o.argumente = {"--rigctld=" + f.adresse + ":" + std::to_string(port)};
    o.fehlerausgabe = ordner.pfad() / "stderr";
    VfoLauf lauf(ports, o);
    ASSERT_EQ(ports[1].lesen(5), nachrichtFuer(10100000)) << f.adresse;
    TcpKunde kunde(port, 10s, f.kunde);
    ASSERT_TRUE(kunde.verbunden()) << f.adresse;
    EXPECT_EQ(kunde.frage("F 3573000"), "RPRT 0\n") << f.adresse;
    EXPECT_EQ(ports[1].lesen(5), nachrichtFuer(3573000)) << f.adresse;
    const auto text = dateiInhalt(o.fehlerausgabe);
    const std::string meldung(text.begin(), text.end());
    const std::string erwartet = "vfo: Steuerport " + f.adresse + ":" + std::to_string(port) +
                                 " auf allen Netzen: jeder, der diesen Rechner erreicht, kann "
                                 "den VFO abstimmen (ohne Anmeldung)\n";
    if (f.warnung) {
      EXPECT_NE(meldung.find(erwartet), std::string::npos) << meldung;
      EXPECT_EQ(meldung.find("vfo:"), meldung.rfind("vfo:")) << "one line: " << meldung;
    } else {
      EXPECT_EQ(meldung.find("vfo:"), std::string::npos) << f.adresse << ": " << meldung;
    }
  }
}

}  // namespace
