// SPDX-License-Identifier: GPL-3.0-or-later
// The installer under Wine: a silent install, the program started through
// its Start-menu entry with its settings in the user's own folder, and a
// silent uninstall that takes everything of its own away again.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "../e2e/x_anzeige.h"
#include "../serial/pty.h"
#include "../settings/testordner.h"
#include "wine_lauf.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const std::string kSchluessel = R"(HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\vfo)";

// Waits up to frist for bedingung.
template <typename Bedingung>
bool binnen(std::chrono::milliseconds frist, Bedingung bedingung) {
  const auto ende = std::chrono::steady_clock::now() + frist;
  while (!bedingung()) {
    if (std::chrono::steady_clock::now() >= ende) return false;
    std::this_thread::sleep_for(100ms);
  }
  return true;
}

// The uninstall entry in the 64-bit registry: reg's exit code and output.
std::pair<std::optional<int>, std::string> registereintrag(const std::string& ordner) {
  WineProgramm reg({"reg", "query", kSchluessel}, ordner);
  const auto status = reg.ende(60s);
  return {status, reg.ausgabe()};
}

// The folders %APPDATA%\vfo of the prefix's users.
std::vector<fs::path> benutzerordner() {
  std::vector<fs::path> ordner;
  for (const auto& benutzer : fs::directory_iterator(laufwerkC() + "/users")) {
    const fs::path vfo = benutzer.path() / "AppData/Roaming/vfo";
    if (fs::exists(vfo)) ordner.push_back(vfo);
  }
  return ordner;
}

TEST(Einrichter, InstallsStartsFromTheMenuAndUninstalls) {
  const fs::path programme = laufwerkC() + "/Program Files/vfo";
  const fs::path verknuepfung =
      laufwerkC() + "/ProgramData/Microsoft/Windows/Start Menu/Programs/VFO-Steuerung.lnk";
  std::cout << "vfo.exe: " << fs::file_size(VFO_WINDOWS_PROGRAMM) << " bytes, "
            << fs::path(VFO_WINDOWS_EINRICHTER).filename().string() << ": "
            << fs::file_size(VFO_WINDOWS_EINRICHTER) << " bytes\n";
  for (const fs::path& alt : benutzerordner()) fs::remove_all(alt);
  Testordner ordner;

  WineProgramm einrichten({VFO_WINDOWS_EINRICHTER, "/S"}, ordner.pfad().string());
  ASSERT_EQ(einrichten.ende(120s), 0);
  for (const char* datei : {"vfo.exe", "uninstall.exe", "LICENSE.txt", "bandplan.txt"}) {
    EXPECT_TRUE(fs::is_regular_file(programme / datei)) << datei;
  }
  EXPECT_EQ(fs::file_size(programme / "vfo.exe"), fs::file_size(VFO_WINDOWS_PROGRAMM));
  ASSERT_TRUE(fs::is_regular_file(verknuepfung));
  const auto [status, eintrag] = registereintrag(ordner.pfad().string());
  EXPECT_EQ(status, 0) << eintrag;
  EXPECT_NE(eintrag.find("VFO-Steuerung"), std::string::npos) << eintrag;
  EXPECT_NE(eintrag.find(R"("C:\Program Files\vfo\uninstall.exe" /S)"), std::string::npos) << eintrag;

  // Started as the Start menu does, from a folder of its own: the settings
  // go to %APPDATA%\vfo.
  {
    XAnzeige anzeige(wineAnzeige());
    Pty com2;
    comVerweisen(2, com2.pfad());
    WineProgramm start({"start", "/unix", verknuepfung.string()}, ordner.pfad().string());
    EXPECT_EQ(com2.lesen(5, 60s), (std::vector<std::uint8_t>{0x42, 0x60, 0xE5, 0x30, 0x50}));
    const Window fenster = anzeige.fenster(0, "VFO (QWIRP)", 30s);
    ASSERT_NE(fenster, 0u);
    anzeige.taste(fenster, "q");
    std::vector<fs::path> gefunden;
    EXPECT_TRUE(binnen(20s, [&] {
      gefunden = benutzerordner();
      return gefunden.size() == 1 && fs::exists(gefunden[0] / "vfo.cfg");
    }));
    EXPECT_TRUE(binnen(20s, [&] { return anzeige.fenster(0, "VFO (QWIRP)", 0ms) == 0; }));
    ASSERT_EQ(gefunden.size(), 1u);
    const std::string cfg = dateiLesen(gefunden[0] / "vfo.cfg");
    EXPECT_TRUE(cfg.starts_with("Startfrequenz    =10100000\r\n")) << cfg;
    EXPECT_TRUE(cfg.ends_with("Datenrate        =0\r\n")) << cfg;
    EXPECT_TRUE(eintraege(ordner.pfad()).empty());
  }

  // The uninstaller copies itself away and returns at once; the copy does
  // the work.
  WineProgramm entfernen({(programme / "uninstall.exe").string(), "/S"}, ordner.pfad().string());
  EXPECT_EQ(entfernen.ende(60s), 0);
  EXPECT_TRUE(binnen(60s, [&] { return !fs::exists(programme); }));
  EXPECT_FALSE(fs::exists(verknuepfung));
  EXPECT_NE(registereintrag(ordner.pfad().string()).first, 0);
  // The user's settings stay.
  EXPECT_EQ(benutzerordner().size(), 1u);
}

}  // namespace
