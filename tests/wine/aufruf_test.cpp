// SPDX-License-Identifier: GPL-3.0-or-later
// vfo.exe's command line under Wine: --help, --version and a refusal are
// answered on the standard output or error Wine gives it and end the run
// before a window or port is opened; --com puts another Windows port behind
// an item of the port menu.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../e2e/x_anzeige.h"
#include "../serial/pty.h"
#include "../settings/testordner.h"
#include "wine_lauf.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using namespace std::chrono_literals;

// The first tuning message with the built-in defaults.
const Bytes kStart = {0x42, 0x60, 0xE5, 0x30, 0x50};

class AufrufUnterWine : public ::testing::Test {
 protected:
  void SetUp() override { comVerweisen(2, com2_.pfad()); }

  // Runs vfo.exe with the arguments to its end: the exit code, its standard
  // output and error.
  struct Ende {
    std::optional<int> code;
    std::string ausgabe, fehler;
  };
  Ende laufen(const std::vector<std::string>& argumente) {
    std::vector<std::string> aufruf{VFO_WINDOWS_PROGRAMM};
    aufruf.insert(aufruf.end(), argumente.begin(), argumente.end());
    const std::filesystem::path fehlerDatei = mitschrift_.pfad() / "stderr";
    std::filesystem::remove(fehlerDatei);
    WineProgramm vfo(aufruf, ordner_.pfad().string(), {}, fehlerDatei.string());
    Ende ende{vfo.ende(60s), vfo.ausgabe(), {}};
    std::ifstream datei(fehlerDatei, std::ios::binary);
    ende.fehler.assign(std::istreambuf_iterator<char>(datei), {});
    return ende;
  }

  // Nothing was sent to COM2 and no file was made in the program's folder.
  void nichtsAngefasst() {
    EXPECT_TRUE(com2_.nichtsAngekommen());
    EXPECT_TRUE(std::filesystem::is_empty(ordner_.pfad()));
  }

  Testordner ordner_, mitschrift_;
  Pty com2_;
};

TEST_F(AufrufUnterWine, VersionAndHelpOnStandardOutput) {
  const Ende version = laufen({"--version"});
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.ausgabe, "vfo " VFO_VERSION "\n");
  EXPECT_EQ(version.fehler, "");

  const Ende hilfe = laufen({"--help"});
  EXPECT_EQ(hilfe.code, 0);
  EXPECT_EQ(hilfe.ausgabe.rfind("Aufruf: vfo [Optionen]\nStimmt einen selbstgebauten DDS-VFO", 0), 0u)
      << hilfe.ausgabe;
  for (const char* zeile : {"\n  -h, --help                  Zeigt diese Hilfe und endet.\n",
                            "\n  --com <N=COMx>              COM N führt für diesen Lauf zu COMx (N von 1 bis\n",
                            "\n  --rigctld <[adresse:]port>  Nimmt Befehle",
                            "\n  --language <de|en>          Sprache dieses Laufs"}) {
    EXPECT_NE(hilfe.ausgabe.find(zeile), std::string::npos) << zeile << "\n" << hilfe.ausgabe;
  }
  EXPECT_EQ(hilfe.ausgabe.find("benutzerordner"), std::string::npos) << hilfe.ausgabe;

  const Ende help = laufen({"-h", "--language", "en"});
  EXPECT_EQ(help.code, 0);
  EXPECT_EQ(help.ausgabe.rfind("Usage: vfo [options]\nTunes a home-built DDS VFO", 0), 0u)
      << help.ausgabe;
  nichtsAngefasst();
}

// A refusal: exit code 2, the line on standard error, no window, no port.
TEST_F(AufrufUnterWine, UnknownOptionsAreRefused) {
  const std::pair<std::vector<std::string>, std::string> faelle[] = {
      {{"--bogus"}, "vfo: unbekannte Option \"bogus\" (alle Optionen: vfo --help)\n"},
      {{"--benutzerordner", "x"}, "vfo: unerwartetes Argument \"x\" (alle Optionen: vfo --help)\n"},
      {{"-style", "fusion"}, "vfo: unbekannte Option \"style\" (alle Optionen: vfo --help)\n"},
      {{"--com", "5=COM7", "--language=en"},
       "vfo: --com \"5=COM7\": expected N=COMx with N from 1 to 4 (all options: vfo --help)\n"},
  };
  for (const auto& [argumente, zeile] : faelle) {
    const Ende ende = laufen(argumente);
    EXPECT_EQ(ende.code, 2) << argumente.front();
    EXPECT_EQ(ende.ausgabe, "") << argumente.front();
    EXPECT_EQ(ende.fehler, zeile) << argumente.front();
  }
  nichtsAngefasst();
}

// --com 2=COM7: the item COM2 of the menu leads to Windows' COM7 for this
// run; the title still names the item.
TEST_F(AufrufUnterWine, ComOptionPutsAnotherPortBehindTheItem) {
  Pty com7;
  comVerweisen(7, com7.pfad());
  XAnzeige anzeige(wineAnzeige());
  const std::filesystem::path fehlerDatei = mitschrift_.pfad() / "stderr";
  WineProgramm vfo({VFO_WINDOWS_PROGRAMM, "--com", "2=COM7"}, ordner_.pfad().string(), {},
                   fehlerDatei.string());
  const Bytes angekommen = com7.lesen(5, 60s);
  std::ifstream fehler(fehlerDatei, std::ios::binary);
  ASSERT_EQ(angekommen, kStart) << "exit code " << vfo.ende(0ms).value_or(-1) << ", standard error: "
                                << std::string(std::istreambuf_iterator<char>(fehler), {});
  const Window fenster = anzeige.fenster(vfo.pid(), "VFO (QWIRP)", 30s);
  ASSERT_NE(fenster, 0u) << "no window";
  EXPECT_EQ(anzeige.titel(fenster), "VFO (QWIRP)    COM 2 /9600");
  EXPECT_TRUE(com2_.nichtsAngekommen());
}

}  // namespace
