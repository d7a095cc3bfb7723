// SPDX-License-Identifier: GPL-3.0-or-later
// The "Extras" menu of the real program, driven by keys under an X server:
// the control port switched on for good, the reference clock calibrated
// both ways, English kept across a restart; and a run that does not use the
// menu writes no vfo.conf.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

#include "programm_test.h"
#include "tcp_kunde.h"
#include "tuning/abstimmwort.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using namespace std::chrono_literals;

// The entries of "E&xtras", top to bottom, separators skipped.
enum Eintrag { kSteuerport, kGeraet, kPortSofort, kKalibrieren, kGenerator, kDeutsch, kEnglisch, kUeber };

// A first start without vfo.cfg: dial 10100000 on 30 m, IF 9 MHz added.
constexpr std::int32_t kVfo = 19100000;

Bytes nachricht(std::int32_t vfo, std::int32_t takt) {
  const auto n = abstimmnachricht(abstimmwort(vfo, takt));
  return Bytes(n.begin(), n.end());
}

std::string text(const std::filesystem::path& datei) {
  const Bytes b = dateiInhalt(datei);
  return {b.begin(), b.end()};
}

std::string ausgabe(const std::string& zeile) {
  std::string text;
  FILE* rohr = popen(zeile.c_str(), "r");
  char puffer[512];
  for (size_t n; (n = fread(puffer, 1, sizeof puffer, rohr)) > 0;) text.append(puffer, n);
  pclose(rohr);
  return text;
}

class Extras : public ProgrammTest {
 protected:
  VfoLauf::Optionen mitKonfiguration() {
    auto o = optionen();
    o.konfiguration = konfiguration.pfad();
    return o;
  }
  // The same, with the program's standard error kept for fehlerausgabe().
  VfoLauf::Optionen mitFehlerausgabe() {
    auto o = mitKonfiguration();
    o.fehlerausgabe = ordner.pfad() / "stderr";
    return o;
  }
  std::string fehlerausgabe() const { return text(ordner.pfad() / "stderr"); }
  std::filesystem::path conf() const { return konfiguration.pfad() / "vfo" / "vfo.conf"; }
  // Alt+X, then the entry by the arrow keys, as a user at the keyboard.
  void waehlen(Window w, Eintrag eintrag) {
    x.taste(w, "x", true);
    for (int i = 0; i < eintrag; ++i) x.taste(w, "Down");
    x.taste(w, "Return");
  }

  TempOrdner konfiguration;
};

TEST_F(Extras, ControlPortSwitchedOnListensAfterARestartWithoutTheOption) {
  const int port = freierPort();
  {
    VfoLauf vfo(ports, mitKonfiguration());
    ASSERT_EQ(ports[1].lesen(5), nachricht(kVfo, 100000000));
    const Window w = x.fenster(vfo.pid(), kTitel);
    ASSERT_NE(w, 0u);
    waehlen(w, kSteuerport);
    const Window dialog = x.fenster(vfo.pid(), "Steuerport (rigctld)");
    ASSERT_NE(dialog, 0u);
    x.taste(dialog, "space");  // the check box has the focus
    x.taste(dialog, "Tab");    // the address: this computer only
    x.taste(dialog, "Tab");    // the port, its digits selected
    x.tippen(dialog, std::to_string(port));
    x.taste(dialog, "Return");
    // At once, without a restart (rigctl does not try again, so it waits
    // until the dialog's Return has been handled).
    ASSERT_TRUE(lauschtBinnen(port));
    EXPECT_EQ(ausgabe("rigctl -m 2 -r 127.0.0.1:" + std::to_string(port) + " f 2>&1"),
              "10100000\n");
    x.taste(w, "q");
    ASSERT_EQ(vfo.ende(), 0);
  }
  const std::string gespeichert = text(conf());
  EXPECT_NE(gespeichert.find("an=true"), std::string::npos) << gespeichert;
  EXPECT_NE(gespeichert.find("port=" + std::to_string(port)), std::string::npos) << gespeichert;

  VfoLauf vfo(ports, mitKonfiguration());
  ASSERT_EQ(ports[1].lesen(5), nachricht(kVfo, 100000000));
  // The port opens after the first message.
  ASSERT_TRUE(lauschtBinnen(port));
  EXPECT_EQ(ausgabe("rigctl -m 2 -r 127.0.0.1:" + std::to_string(port) + " F 14074000 f 2>&1"),
            "14074000\n");
  EXPECT_EQ(ports[1].lesen(5), nachricht(14074000 - 9000000, 100000000));  // 20 m
}

TEST_F(Extras, CalibrationByCounterAndByZeroBeatSendsTheNewWordAndQuitKeepsIt) {
  {
    VfoLauf vfo(ports, mitKonfiguration());
    ASSERT_EQ(ports[1].lesen(5), nachricht(kVfo, 100000000));
    const Window w = x.fenster(vfo.pid(), kTitel);
    ASSERT_NE(w, 0u);
    // The counter reads 19100573 Hz where 19100000 is asked for: 30 ppm.
    waehlen(w, kKalibrieren);
    Window dialog = x.fenster(vfo.pid(), "Referenztakt kalibrieren");
    ASSERT_NE(dialog, 0u);
    x.tippen(dialog, "19100573");
    x.taste(dialog, "Return");
    EXPECT_EQ(ports[1].lesen(5), nachricht(kVfo, 100003000));
    x.taste(w, "q");
    ASSERT_EQ(vfo.ende(), 0);
  }
  EXPECT_NE(text(cfg()).find("\r\nTaktfrequenz     =100003000\r\n"), std::string::npos);
  EXPECT_EQ(text(cfg()).size(), 488u);  // the same 19 lines, no more

  {
    VfoLauf vfo(ports, mitKonfiguration());
    ASSERT_EQ(ports[1].lesen(5), nachricht(kVfo, 100003000));
    const Window w = x.fenster(vfo.pid(), kTitel);
    // A station on 10100191 Hz beats to zero at this dial: V(K) = 19100191.
    waehlen(w, kKalibrieren);
    const Window dialog = x.fenster(vfo.pid(), "Referenztakt kalibrieren");
    ASSERT_NE(dialog, 0u);
    x.taste(dialog, "s", true);  // "&Schwebungsnull ...", clicked after Qt's 100 ms
    std::this_thread::sleep_for(300ms);
    x.taste(dialog, "e", true);  // "S&ender (Hz):"
    x.tippen(dialog, "10100191");
    x.taste(dialog, "Return");
    // 100003000 x 19100191 / 19100000 = 100004000.03
    EXPECT_EQ(ports[1].lesen(5), nachricht(kVfo, 100004000));

    // Cancel changes nothing.
    waehlen(w, kKalibrieren);
    const Window zweiter = x.fenster(vfo.pid(), "Referenztakt kalibrieren");
    ASSERT_NE(zweiter, 0u);
    x.tippen(zweiter, "19100999");
    x.taste(zweiter, "Escape");
    EXPECT_TRUE(ports[1].alles().empty());
    x.taste(w, "q");
    ASSERT_EQ(vfo.ende(), 0);
  }
  EXPECT_NE(text(cfg()).find("\r\nTaktfrequenz     =100004000\r\n"), std::string::npos);
}

// "Generator ...": an AD9850 picked from the chooser tunes with its 125 MHz
// from the next message on; a value the settings file would not read is
// refused and changes nothing; quit keeps the clock in the same 19 lines.
TEST_F(Extras, GeneratorClockFromTheChooserSendsTheNewWordAndQuitKeepsIt) {
  {
    VfoLauf vfo(ports, mitKonfiguration());
    ASSERT_EQ(ports[1].lesen(5), nachricht(kVfo, 100000000));
    const Window w = x.fenster(vfo.pid(), kTitel);
    ASSERT_NE(w, 0u);
    waehlen(w, kGenerator);
    Window dialog = x.fenster(vfo.pid(), "Generator");
    ASSERT_NE(dialog, 0u);
    x.taste(dialog, "b", true);  // "&Baustein:", at "Si5351A (100 MHz)"
    x.taste(dialog, "Up");
    x.taste(dialog, "Up");       // "AD9850 (125 MHz)"
    x.taste(dialog, "Return");
    EXPECT_EQ(ports[1].lesen(5), nachricht(kVfo, 125000000));

    waehlen(w, kGenerator);
    dialog = x.fenster(vfo.pid(), "Generator");
    ASSERT_NE(dialog, 0u);
    x.taste(dialog, "r", true);  // "&Referenztakt (Hz):", its digits selected
    x.tippen(dialog, "180.000.000");
    x.taste(dialog, "Return");   // refused: the dialog stays
    x.taste(dialog, "Escape");
    EXPECT_TRUE(ports[1].alles().empty());
    x.taste(w, "q");
    ASSERT_EQ(vfo.ende(), 0);
  }
  EXPECT_NE(text(cfg()).find("\r\nTaktfrequenz     =125000000\r\n"), std::string::npos);
  EXPECT_EQ(text(cfg()).size(), 488u);
}

TEST_F(Extras, EnglishIsKeptAcrossARestartForBoxesAndDialogs) {
  {
    VfoLauf vfo(ports, mitKonfiguration());
    ASSERT_EQ(ports[1].lesen(5), nachricht(kVfo, 100000000));
    const Window w = x.fenster(vfo.pid(), kTitel);
    ASSERT_NE(w, 0u);
    waehlen(w, kEnglisch);
    x.taste(w, "q");  // "&Quit"
    ASSERT_EQ(vfo.ende(), 0);
  }
  EXPECT_NE(text(conf()).find("sprache=en"), std::string::npos);

  auto o = mitFehlerausgabe();
  const Lauscher belegt;
  o.argumente = {"--rigctld=" + std::to_string(belegt.port())};
  VfoLauf vfo(ports, o);
  ASSERT_EQ(ports[1].lesen(5), nachricht(kVfo, 100000000));
  const Window w = x.fenster(vfo.pid(), kTitel);
  ASSERT_NE(w, 0u);
  EXPECT_EQ(x.titel(w), kTitel + "2 /9600");  // the title stays
  x.taste(w, "f");                            // "&Frequency entry"
  const Window eingabe = x.fenster(vfo.pid(), "Frequency", 5s);
  ASSERT_NE(eingabe, 0u);
  x.tippen(eingabe, "40000000");
  x.taste(eingabe, "Return");
  const Window box = x.fenster(vfo.pid(), "Error", 5s);
  ASSERT_NE(box, 0u);
  EXPECT_EQ(x.fenster(vfo.pid(), "Fehler", 300ms), 0u);
  x.taste(box, "Return");
  EXPECT_TRUE(ports[1].alles().empty());
  const std::string fehler = fehlerausgabe();
  EXPECT_NE(fehler.find("vfo: rigctld port 127.0.0.1:" + std::to_string(belegt.port()) +
                        " not available (The bound address is already in use); going on "
                        "without it\n"),
            std::string::npos)
      << fehler;
}

// A stored port that is no port, or is taken: the line --rigctld gives, and
// the program runs on.
TEST_F(Extras, StoredPortThatCannotListenSaysSoAndTheProgramRunsOn) {
  const Lauscher belegt;
  std::filesystem::create_directories(konfiguration.pfad() / "vfo");
  const std::pair<std::string, std::string> faelle[] = {
      {"abc",
       "vfo: rigctld-Port 127.0.0.1:abc nicht verfügbar (keine gültige Adresse); weiter "
       "ohne ihn\n"},
      {std::to_string(belegt.port()),
       "vfo: rigctld-Port 127.0.0.1:" + std::to_string(belegt.port()) +
           " nicht verfügbar (The bound address is already in use); weiter ohne ihn\n"},
  };
  for (const auto& [port, zeile] : faelle) {
    SCOPED_TRACE(port);
    dateiSchreiben(conf(), "[Steuerport]\nan=true\nadresse=127.0.0.1\nport=" + port + "\n");
    VfoLauf vfo(ports, mitFehlerausgabe());
    ASSERT_EQ(ports[1].lesen(5), nachricht(kVfo, 100000000));
    const Window w = x.fenster(vfo.pid(), kTitel);
    ASSERT_NE(w, 0u);
    x.taste(w, "F3");
    EXPECT_EQ(ports[1].lesen(5), nachricht(kVfo + 100, 100000000));
    EXPECT_NE(fehlerausgabe().find(zeile), std::string::npos) << fehlerausgabe();
  }
}

// A FIFO in vfo.conf's place holds up neither the help nor the start; the
// start says it was not read, and choosing a language does not replace it.
TEST_F(Extras, FifoAsVfoConfIsNotWaitedForNorReplaced) {
  std::filesystem::create_directories(konfiguration.pfad() / "vfo");
  ASSERT_EQ(mkfifo(conf().c_str(), 0600), 0);
  {
    auto o = mitKonfiguration();
    o.argumente = {"--help"};
    o.ausgabe = ordner.pfad() / "stdout";
    VfoLauf hilfe(ports, o);
    EXPECT_EQ(hilfe.ende(), 0);
    EXPECT_EQ(text(ordner.pfad() / "stdout").rfind("Aufruf: vfo", 0), 0u);
  }
  VfoLauf vfo(ports, mitFehlerausgabe());
  ASSERT_EQ(ports[1].lesen(5), nachricht(kVfo, 100000000));
  const Window w = x.fenster(vfo.pid(), kTitel);
  ASSERT_NE(w, 0u);
  EXPECT_NE(fehlerausgabe().find("vfo.conf nicht gelesen ("), std::string::npos)
      << fehlerausgabe();
  waehlen(w, kEnglisch);
  const Window box = x.fenster(vfo.pid(), "Vfo", 5s);  // the error display
  ASSERT_NE(box, 0u);
  x.taste(box, "Return");
  EXPECT_TRUE(std::filesystem::is_fifo(conf()));
}

// A start and a quit that leave the menu alone write vfo.cfg only.
TEST_F(Extras, WithoutTheMenuNoVfoConfIsWritten) {
  VfoLauf vfo(ports, mitKonfiguration());
  ASSERT_EQ(ports[1].lesen(5), nachricht(kVfo, 100000000));
  const Window w = x.fenster(vfo.pid(), kTitel);
  ASSERT_NE(w, 0u);
  x.taste(w, "F3");
  EXPECT_EQ(ports[1].lesen(5), nachricht(kVfo + 100, 100000000));
  x.taste(w, "q");
  ASSERT_EQ(vfo.ende(), 0);
  EXPECT_TRUE(std::filesystem::is_empty(konfiguration.pfad()));
  EXPECT_TRUE(std::filesystem::exists(cfg()));
}

}  // namespace
