// SPDX-License-Identifier: GPL-3.0-or-later
// vfo.conf with the Windows file calls: in the user's roaming AppData
// folder, its folders made by the first save.

#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "settings/ini_datei.h"
#include "settings/vorlieben.h"
#include "tests/settings/testordner.h"

namespace fs = std::filesystem;

namespace {

TEST(IniDateiWindows, FirstSaveMakesTheMissingFolders) {
  Testordner ordner;
  const std::string name = (ordner.pfad() / "a" / "b" / "vfo.conf").string();
  IniDatei datei(name);
  EXPECT_TRUE(datei.nichtGelesen().leer());
  datei.werte().setzen("sprache", "en");
  datei.speichern();
  EXPECT_EQ(dateiLesen(name), "[General]\r\nsprache=en\r\n");
  EXPECT_EQ(IniDatei(name).werte().wert("sprache"), "en");
}

TEST(VorliebenWindows, KeptInTheRoamingAppDataFolder) {
  PWSTR appData = nullptr;
  ASSERT_EQ(SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &appData), S_OK);
  const fs::path datei = fs::path(appData) / "vfo" / "vfo.conf";
  CoTaskMemFree(appData);
  EXPECT_EQ(vorliebenDatei(), datei.string());

  // Whatever a run of vfo.exe left there comes back afterwards.
  const std::optional<std::string> vorher =
      fs::exists(datei) ? std::optional(dateiLesen(datei)) : std::nullopt;
  Vorlieben v;
  v.sprache = "en";
  v.steuerport = true;
  ASSERT_TRUE(vorliebenSpeichern(v).leer());
  const Vorlieben gelesen = vorliebenLesen();
  EXPECT_EQ(gelesen.sprache, "en");
  EXPECT_TRUE(gelesen.steuerport);
  if (vorher) {
    dateiSchreiben(datei, *vorher);
  } else {
    fs::remove(datei);
  }
}

}  // namespace
