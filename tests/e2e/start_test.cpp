// SPDX-License-Identifier: GPL-3.0-or-later
// The real program as a user meets it: started in a folder with or without
// "vfo.cfg", its tuning messages read from the ptys that stand in for COM1..4,
// its window driven through an X server.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "programm_test.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

std::string cfgText(const std::vector<std::string>& werte) {
  static const char* const kSchluessel[] = {
      "Startfrequenz    =", "Endfrequenz      =", "Taktfrequenz     =", "Zwischenfrequenz =",
      "Frequenz 160m    =", "Frequenz 80m     =", "Frequenz 40m     =", "Frequenz 30m     =",
      "Frequenz 20m     =", "Frequenz 17m     =", "Frequenz 15m     =", "Frequenz 12m     =",
      "Frequenz 10m     =", "ZF ein           =", "ZF-Addition      =", "Comport          =",
      "Bandschalter     =", "Schrittweite     =", "Datenrate        ="};
  std::string text;
  for (std::size_t i = 0; i < werte.size(); ++i) text += kSchluessel[i] + werte[i] + "\r\n";
  return text;
}

// The file as a quit right after a first start writes it.
std::vector<std::string> ersterStartWerte() {
  return {"10100000", "35000000", "100000000", "9000000", "1800000", "3500000", "7000000",
          "10100000", "14000000", "18068000", "21000000", "24890000", "28000000", "1",
          "15", "2", "3", "3", "0"};
}

class Start : public ProgrammTest {};

TEST_F(Start, FirstStartWithoutSettingsSendsOnCom2AndQuitSavesThatState) {
  {
    VfoLauf vfo(ports, optionen());
    EXPECT_EQ(ports[1].lesen(5), (Bytes{0x42, 0x60, 0xE5, 0x30, 0x50}));
    const Window w = x.fenster(vfo.pid(), kTitel);
    ASSERT_NE(w, 0u);
    EXPECT_EQ(x.titel(w), kTitel + "2 /9600");
    EXPECT_EQ(ports[1].geschwindigkeit(), 9600);
    for (int n : {0, 2, 3}) EXPECT_TRUE(ports[static_cast<std::size_t>(n)].alles().empty()) << n;
    EXPECT_FALSE(std::filesystem::exists(cfg()));

    x.taste(w, "q");
    EXPECT_EQ(vfo.ende(), 0);
  }
  const std::string erwartet = cfgText(ersterStartWerte());
  EXPECT_EQ(dateiInhalt(cfg()), Bytes(erwartet.begin(), erwartet.end()));

  // The next start from that file sends the same message.
  VfoLauf vfo(ports, optionen());
  EXPECT_EQ(ports[1].lesen(5), (Bytes{0x42, 0x60, 0xE5, 0x30, 0x50}));
  const Window w = x.fenster(vfo.pid(), kTitel);
  EXPECT_EQ(x.titel(w), kTitel + "2 /9600");
}

TEST_F(Start, SettingsFileChoosesPortAndSpeed) {
  struct Fall {
    std::string datei;
    std::size_t port;
    int baud;
    Bytes nachricht;
  };
  auto werte = ersterStartWerte();
  werte[15] = "4";
  werte[18] = "3";
  auto tiefst = werte;
  tiefst[15] = "-2147483648";  // minus 1 wraps to the highest index
  const Fall faelle[] = {
      // Every line missing: COM1 at 19200, 80 m, the dial at 14 MHz, IF subtracted.
      {"", 0, 19200, {0xCD, 0xCC, 0xCC, 0x0C, 0x50}},
      {cfgText(werte), 3, 57600, {0x42, 0x60, 0xE5, 0x30, 0x50}},
      {cfgText(tiefst), 3, 57600, {0x42, 0x60, 0xE5, 0x30, 0x50}},
  };
  for (const auto& f : faelle) {
    dateiSchreiben(cfg(), f.datei);
    VfoLauf vfo(ports, optionen());
    EXPECT_EQ(ports[f.port].lesen(5), f.nachricht) << f.port;
    const Window w = x.fenster(vfo.pid(), kTitel);
    EXPECT_EQ(x.titel(w), kTitel + std::to_string(f.port + 1) + " /" + std::to_string(f.baud));
    EXPECT_EQ(ports[f.port].geschwindigkeit(), f.baud);
  }
}

TEST_F(Start, CloseBoxSavesNothing) {
  const std::string alt = cfgText(ersterStartWerte());
  dateiSchreiben(cfg(), alt);
  VfoLauf vfo(ports, optionen());
  ASSERT_EQ(ports[1].lesen(5).size(), 5u);
  const Window w = x.fenster(vfo.pid(), kTitel);
  ASSERT_NE(w, 0u);
  x.taste(w, "F3");  // Up: the dial moves, a message goes out
  EXPECT_EQ(ports[1].lesen(5).size(), 5u);
  x.schliessen(w);
  EXPECT_EQ(vfo.ende(), 0);
  EXPECT_EQ(dateiInhalt(cfg()), Bytes(alt.begin(), alt.end()));
}

TEST_F(Start, ClockZeroStopsStartUpWithTheErrorAndShowsTheWindow) {
  auto werte = ersterStartWerte();
  werte[2] = "0";
  dateiSchreiben(cfg(), cfgText(werte));
  VfoLauf vfo(ports, optionen());
  const Window box = x.fenster(vfo.pid(), "Vfo");
  ASSERT_NE(box, 0u);
  x.taste(box, "Return");
  const Window w = x.fenster(vfo.pid(), "Form1");
  ASSERT_NE(w, 0u);
  EXPECT_EQ(x.titel(w), "Form1");
  for (auto& port : ports) EXPECT_TRUE(port.alles().empty());
}

}  // namespace
