// SPDX-License-Identifier: GPL-3.0-or-later
// Tests whose setting only the Linux side can make: test_wine starts each of
// them under Wine with pseudo-terminals or a full disk behind the names used
// here, describes the setting in environment variables, and afterwards
// checks what arrived there. Run on their own they fail for want of those
// variables.

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <thread>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ablauf/port_senke.h"
#include "serial/serial_port.h"
#include "settings/cfg_schreiben.h"
#include "settings/ea_fehler.h"
#include "tests/settings/testordner.h"
#include "serial/geraete_liste.h"
#include "serial/sendeleitung.h"
#include "tests/gemeinsam/beispiel.h"
#include "tests/gemeinsam/sendefaelle.h"
#include "tuning/abstimmung.h"
#include "tuning/tabellen.h"
#include "tuning/vorgaben.h"

namespace fs = std::filesystem;

namespace {

std::string umgebung(const char* name) {
  const char* wert = std::getenv(name);
  if (wert == nullptr) {
    throw std::runtime_error(std::string(name) + " is not set; test_wine sets it");
  }
  return wert;
}

std::vector<std::int32_t> zahlen(const std::string& text) {
  std::istringstream leser(text);
  std::vector<std::int32_t> werte;
  for (std::int32_t wert = 0; leser >> wert;) werte.push_back(wert);
  return werte;
}

// The program leaves closing the port to the end of the process; the test
// closes it itself.
class PortSchliessen {
 public:
  explicit PortSchliessen(const PortHandleTyp& handle) : handle_(handle) {}
  ~PortSchliessen() {
    if (handle_ != kKeinPort && handle_ != kPortFehler) CloseHandle(handle_);
  }

 private:
  const PortHandleTyp& handle_;
};

// VFO_PORT_INDEX and VFO_GESCHWINDIGKEIT_INDEX are the selections,
// VFO_PORT_ERWARTET says what the open should give ("offen", "keiner" for no
// port chosen, "fehler" for a failed open), and VFO_SKALEN lists the dial
// frequencies sent one after the other with the IF off.
TEST(VonLinux, PortSetUpAndMessagesSent) {
  const int portIndex = std::stoi(umgebung("VFO_PORT_INDEX"));
  const std::int32_t baudrate = baudrateFuerIndex(std::stoi(umgebung("VFO_GESCHWINDIGKEIT_INDEX")));
  const std::string erwartet = umgebung("VFO_PORT_ERWARTET");
  const std::vector<std::int32_t> skalen = zahlen(umgebung("VFO_SKALEN"));
  ASSERT_TRUE(erwartet == "offen" || erwartet == "keiner" || erwartet == "fehler") << erwartet;
  ASSERT_FALSE(skalen.empty());
  const bool offen = erwartet == "offen";

  // The line settings as the open leaves them.
  {
    PortHandleTyp handle = kKeinPort;
    PortDcbTyp dcb;
    std::memset(&dcb, 0xA5, sizeof dcb);
    std::array<unsigned char, sizeof(DCB)> unberuehrt;
    std::memcpy(unberuehrt.data(), &dcb, sizeof(DCB));
    portEinrichten(portIndex, baudrate, handle, dcb);
    const PortSchliessen schliessen(handle);
    if (offen) {
      ASSERT_NE(handle, kKeinPort);
      ASSERT_NE(handle, kPortFehler);
      EXPECT_EQ(dcb.BaudRate, static_cast<DWORD>(baudrate));
      EXPECT_EQ(dcb.ByteSize, 8);
      EXPECT_EQ(dcb.Parity, NOPARITY);
      EXPECT_EQ(dcb.StopBits, ONESTOPBIT);
      // The word of bit-fields right after BaudRate: binary mode, nothing else.
      DWORD schalter = 0;
      std::memcpy(&schalter,
                  reinterpret_cast<const unsigned char*>(&dcb) + offsetof(DCB, BaudRate) +
                      sizeof(DWORD),
                  sizeof schalter);
      EXPECT_EQ(schalter, 1u);
    } else {
      EXPECT_EQ(handle, erwartet == "keiner" ? kKeinPort : kPortFehler);
      EXPECT_EQ(std::memcmp(&dcb, unberuehrt.data(), sizeof(DCB)), 0);
    }
  }

  // The messages through the program's own port; the IF is switched off
  // before the port is open, so that message goes nowhere.
  StillesFenster fenster;
  PortSenke port;
  Abstimmung abstimmung(fenster, port);
  VfoZustand& z = abstimmung.zustand();
  z.Endfrequenz = kVorgabeEndfrequenz;
  z.Taktfrequenz = kVorgabeTaktfrequenz;
  z.Zwischenfrequenz = kVorgabeZwischenfrequenz;
  abstimmung.zfSchalten(false);
  port.einrichten(portIndex, baudrate);
  EXPECT_EQ(port.leitung().zustand().grund == PortGrund::offen, offen);
  int ueberGrenze = 0;
  for (const std::int32_t skala : skalen) {
    // Without a port nothing is reported either.
    EXPECT_NO_THROW(abstimmung.frequenzausgabe(skala)) << skala;
    if (skala > z.Endfrequenz) ++ueberGrenze;
    // The line free again before the next one: a message that comes while
    // the line still carries the one before waits and may be replaced.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_EQ(fenster.meldungen, ueberGrenze);
}

// The sender's cases (tests/gemeinsam/sendefaelle.h) on COM2: VFO_SENDEFALL
// names the case, VFO_GESENDET a file made once every message is handed to
// the sender, VFO_GELESEN one the test makes when it has read the port; the
// sender is kept until then, so that its thread can finish the line.
TEST(VonLinux, Sendefall) {
  const Sendefall* f = sendefall(umgebung("VFO_SENDEFALL"));
  ASSERT_NE(f, nullptr) << umgebung("VFO_SENDEFALL");
  const std::string gesendet = umgebung("VFO_GESENDET"), gelesen = umgebung("VFO_GELESEN");
  Sendeleitung leitung;
  leitung.einrichten(1, 9600);
  ASSERT_EQ(leitung.zustand().grund, PortGrund::offen);
  const auto anfang = std::chrono::steady_clock::now();
  for (std::uint32_t n = 1; n <= f->anzahl; ++n) leitung.senden(alsNachricht(n));
  // The caller never waits for the line: far less than one message time each.
  EXPECT_LT(std::chrono::steady_clock::now() - anfang, std::chrono::milliseconds(f->anzahl + 200));
  std::ofstream(gesendet) << "gesendet\n";
  const auto schluss = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!fs::exists(gelesen) && std::chrono::steady_clock::now() < schluss) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_TRUE(fs::exists(gelesen));
}

// COM1..COM256 in any case, also by the device namespace's name, and nothing
// else: what geraetZuordnen takes and ports.ini keeps.
TEST(PortNamen, AnyComPortAndNothingElse) {
  EXPECT_EQ(geraetName("COM7"), "COM7");
  EXPECT_EQ(geraetName(" com12 "), "COM12");
  EXPECT_EQ(geraetName("\\\\.\\COM10"), "COM10");
  EXPECT_EQ(geraetName("\\\\.\\com256"), "COM256");
  for (const char* kein : {"", "  ", "COM", "COM0", "COM07", "COM257", "COM1x", "COM 7", "LPT1",
                           "/dev/ttyUSB0", "\\\\.\\COM", "COM-1", "COM+7"}) {
    EXPECT_EQ(geraetName(kein), std::nullopt) << kein;
  }
  const std::string vorher = geraetePfad(3);
  EXPECT_FALSE(geraetZuordnen(3, "COM300"));
  EXPECT_FALSE(geraetZuordnen(4, "COM7"));
  EXPECT_EQ(geraetePfad(3), vorher);
  EXPECT_FALSE(geraetZugeordnet(3));
  ASSERT_TRUE(geraetZuordnen(3, "\\\\.\\com17"));
  EXPECT_EQ(geraetePfad(3), "COM17");
  EXPECT_TRUE(geraetZugeordnet(3));
  ASSERT_TRUE(geraetZuordnen(3, "COM4"));
}

// The ports Windows knows, one line each as the chooser shows them, between
// two marks in the output; VFO_PORTS lists names that must be among them.
TEST(VonLinux, PortListe) {
  const std::vector<GeraetEintrag> liste = geraeteErkennen();
  std::printf("<ports>\n");
  for (const GeraetEintrag& g : liste) {
    std::printf("%s\n", eintragText(g).c_str());
    EXPECT_EQ(geraetName(g.pfad), g.pfad);
  }
  std::printf("</ports>\n");
  std::istringstream namen(umgebung("VFO_PORTS"));
  for (std::string name; namen >> name;) {
    EXPECT_TRUE(std::any_of(liste.begin(), liste.end(),
                            [&](const GeraetEintrag& g) { return g.pfad == name; }))
        << name;
  }
}

// VFO_ORDNER is a folder on a disk with no room left, holding an older
// "vfo.cfg".
TEST(VonLinux, FullDiskRaisesTooLittleSpaceAndKeepsTheOldFile) {
  const fs::path ordner = umgebung("VFO_ORDNER");
  const auto vorher = bestand(ordner);

  std::string meldung = "no error";
  int code = 0;
  try {
    TextDatei cfg;
    cfg.zuweisen((ordner / "vfo.cfg").string());
    cfgSchreiben(cfg, "Startfrequenz    =14000000\r\n");
  } catch (const EAFehler& e) {
    meldung = e.what();
    code = e.code();
  }

  EXPECT_EQ(meldung, "Zu wenig Speicherplatz");
  EXPECT_EQ(code, 101);
  EXPECT_EQ(bestand(ordner), vorher);
}

}  // namespace
