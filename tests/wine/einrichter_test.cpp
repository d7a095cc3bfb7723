// SPDX-License-Identifier: GPL-3.0-or-later
// The installer under Wine: a silent install on a German Windows, the
// program started through its Start-menu entry with its settings in the
// user's own folder, and a silent uninstall that takes everything of its own
// away again; on an English Windows its pages in English, the last of them
// starting vfo.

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

// Windows' language for a program started under Wine: the C library's locale.
const std::vector<std::string> kDeutsch = {"LC_ALL=de_DE.UTF-8", "LOCPATH=" VFO_LOCALE_ORDNER};
const std::vector<std::string> kEnglisch = {"LC_ALL=C.UTF-8"};

// The folders %APPDATA%\vfo of the prefix's users.
std::vector<fs::path> benutzerordner() {
  std::vector<fs::path> ordner;
  for (const auto& benutzer : fs::directory_iterator(laufwerkC() + "/users")) {
    const fs::path vfo = benutzer.path() / "AppData/Roaming/vfo";
    if (fs::exists(vfo)) ordner.push_back(vfo);
  }
  return ordner;
}

// The German locale is made by the build; without it the German test cannot run.
void deutschDa() {
  ASSERT_TRUE(fs::exists(fs::path(VFO_LOCALE_ORDNER) / "de_DE.UTF-8/LC_CTYPE"))
      << "no de_DE.UTF-8 locale in " VFO_LOCALE_ORDNER ": the build makes it when Debian's "
         "package locales is installed (scripts/pakete.sh)";
}

TEST(Einrichter, InstallsStartsFromTheMenuAndUninstalls) {
  ASSERT_NO_FATAL_FAILURE(deutschDa());
  const fs::path programme = laufwerkC() + "/Program Files/vfo";
  const fs::path verknuepfung =
      laufwerkC() + "/ProgramData/Microsoft/Windows/Start Menu/Programs/VFO-Steuerung.lnk";
  std::cout << "vfo.exe: " << fs::file_size(VFO_WINDOWS_PROGRAMM) << " bytes, "
            << fs::path(VFO_WINDOWS_EINRICHTER).filename().string() << ": "
            << fs::file_size(VFO_WINDOWS_EINRICHTER) << " bytes\n";
  for (const fs::path& alt : benutzerordner()) fs::remove_all(alt);
  Testordner ordner;

  WineProgramm einrichten({VFO_WINDOWS_EINRICHTER, "/S"}, ordner.pfad().string(), kDeutsch);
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
    WineProgramm start({"start", "/unix", verknuepfung.string()}, ordner.pfad().string(), kDeutsch);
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
  WineProgramm entfernen({(programme / "uninstall.exe").string(), "/S"}, ordner.pfad().string(),
                         kDeutsch);
  EXPECT_EQ(entfernen.ende(60s), 0);
  EXPECT_TRUE(binnen(60s, [&] { return !fs::exists(programme); }));
  EXPECT_FALSE(fs::exists(verknuepfung));
  EXPECT_NE(registereintrag(ordner.pfad().string()).first, 0);
  // The user's settings stay.
  EXPECT_EQ(benutzerordner().size(), 1u);
}

// Whether the window of that title shows text within 30 s, as a Windows
// program of the prefix reads its controls.
::testing::AssertionResult zeigt(const std::string& titel, const std::string& text,
                                 const std::string& ordner) {
  std::string gesehen;
  for (int i = 0; i < 30; ++i) {
    WineProgramm leser({VFO_WINDOWS_FENSTERTEXTE, titel}, ordner);
    leser.ende(30s);
    gesehen = leser.ausgabe();
    if (gesehen.find(text) != std::string::npos) return ::testing::AssertionSuccess();
    std::this_thread::sleep_for(1s);
  }
  return ::testing::AssertionFailure() << "\"" << text << "\" not in:\n" << gesehen;
}

// On an English Windows the pages, the Start-menu entry and the uninstall
// entry are English; Enter through the pages installs, and the last page's
// "Start vfo", checked, starts the program as the Start menu does.
TEST(Einrichter, InEnglishThePagesEndInStartingVfo) {
  const fs::path programme = laufwerkC() + "/Program Files/vfo";
  const fs::path verknuepfung =
      laufwerkC() + "/ProgramData/Microsoft/Windows/Start Menu/Programs/VFO control.lnk";
  for (const fs::path& alt : benutzerordner()) fs::remove_all(alt);
  Testordner ordner;
  XAnzeige anzeige(wineAnzeige());
  Pty com2;
  comVerweisen(2, com2.pfad());
  const std::string titel = "VFO control Setup ";

  WineProgramm einrichten({VFO_WINDOWS_EINRICHTER}, ordner.pfad().string(), kEnglisch);
  const Window fenster = anzeige.fenster(0, "Setup", 60s);
  ASSERT_NE(fenster, 0u) << "no installer window in English";
  EXPECT_EQ(anzeige.titel(fenster), titel);
  for (const char* seite : {"I &Agree", "&Install", "Start vfo"}) {
    ASSERT_TRUE(zeigt(titel, seite, ordner.pfad().string()));
    anzeige.taste(fenster, "Return");
  }
  EXPECT_EQ(einrichten.ende(60s), 0);
  EXPECT_EQ(com2.lesen(5, 60s), (std::vector<std::uint8_t>{0x42, 0x60, 0xE5, 0x30, 0x50}));
  const Window vfo = anzeige.fenster(0, "VFO (QWIRP)", 30s);
  ASSERT_NE(vfo, 0u);
  anzeige.taste(vfo, "q");
  EXPECT_TRUE(binnen(20s, [&] {
    const std::vector<fs::path> gefunden = benutzerordner();
    return gefunden.size() == 1 && fs::exists(gefunden[0] / "vfo.cfg");
  }));
  EXPECT_TRUE(binnen(20s, [&] { return anzeige.fenster(0, "VFO (QWIRP)", 0ms) == 0; }));
  EXPECT_TRUE(fs::is_regular_file(verknuepfung));
  const std::string eintrag = registereintrag(ordner.pfad().string()).second;
  EXPECT_NE(eintrag.find("VFO control"), std::string::npos) << eintrag;

  WineProgramm entfernen({(programme / "uninstall.exe").string(), "/S"}, ordner.pfad().string(),
                         kEnglisch);
  EXPECT_EQ(entfernen.ende(60s), 0);
  EXPECT_TRUE(binnen(60s, [&] { return !fs::exists(programme); }));
  EXPECT_FALSE(fs::exists(verknuepfung));
}

}  // namespace
