// SPDX-License-Identifier: GPL-3.0-or-later
// Opening and reading the settings file with the Windows file calls.

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <ostream>
#include <string>

#include "settings/dateisystem.h"
#include "settings/text_datei.h"
#include "tests/settings/testordner.h"

namespace fs = std::filesystem;

namespace {

struct Oeffnungsfall {
  const char* name;
  void (*vorbereiten)(const Testordner& ordner);
  const char* datei;  // inside the folder
  int code;
  friend void PrintTo(const Oeffnungsfall& f, std::ostream* os) { *os << f.name; }
};

void nichts(const Testordner&) {}
void datei(const Testordner& ordner) { dateiSchreiben(ordner.cfg(), "Comport          =3\r\n"); }
void ordnerGleichenNamens(const Testordner& ordner) { fs::create_directory(ordner.cfg()); }

class Oeffnen : public ::testing::TestWithParam<Oeffnungsfall> {};

TEST_P(Oeffnen, GivesWindowsErrorCodeAsTheIoCode) {
  Testordner ordner;
  GetParam().vorbereiten(ordner);
  TextDatei cfg;
  cfg.zuweisen((ordner.pfad() / GetParam().datei).string());
  EXPECT_EQ(cfg.oeffnenLesen(), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Oeffnen,
    ::testing::Values(Oeffnungsfall{"Present", datei, "vfo.cfg", 0},
                      Oeffnungsfall{"Missing", nichts, "vfo.cfg", 2},
                      Oeffnungsfall{"FolderMissing", nichts, "fehlt\\vfo.cfg", 3},
                      Oeffnungsfall{"FolderOfThatName", ordnerGleichenNamens, "vfo.cfg", 5}),
    [](const auto& info) { return info.param.name; });

// While the program holds the file for reading, others may read it too, but
// not write it.
TEST(LesenWindows, OthersMayReadButNotWriteMeanwhile) {
  Testordner ordner;
  datei(ordner);
  TextDatei cfg;
  cfg.zuweisen(ordner.cfg().string());
  ASSERT_EQ(cfg.oeffnenLesen(), 0);

  const std::string name = ordner.cfg().string();
  // Both of these share everything, so only the program's handle can stop them.
  const DWORD alles = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  const DateiHandle leser(CreateFileA(name.c_str(), GENERIC_READ, alles, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
  EXPECT_TRUE(leser.offen());
  const DateiHandle schreiber(CreateFileA(name.c_str(), GENERIC_WRITE, alles, nullptr,
                                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  const DWORD fehler = GetLastError();
  EXPECT_FALSE(schreiber.offen());
  EXPECT_EQ(fehler, static_cast<DWORD>(ERROR_SHARING_VIOLATION));
}

// Far more than one read call fetches, with a Ctrl-Z in the middle of a
// block: the lines come whole across the block ends, and nothing after the
// Ctrl-Z is read.
TEST(LesenWindows, ReadsAcrossBlocksUpToCtrlZ) {
  Testordner ordner;
  std::string text;
  for (int i = 0; i < 2000; ++i) text += "Zeile " + std::to_string(i) + "\r\n";
  text += "\x1a" "Comport          =3\r\n";
  dateiSchreiben(ordner.cfg(), text);

  TextDatei cfg;
  cfg.zuweisen(ordner.cfg().string());
  ASSERT_EQ(cfg.oeffnenLesen(), 0);
  for (int i = 0; i < 2000; ++i) ASSERT_EQ(cfg.zeileLesen(), "Zeile " + std::to_string(i));
  EXPECT_EQ(cfg.zeileLesen(), "");
  EXPECT_EQ(cfg.zeileLesen(), "");
}

// A name Windows hands over in UTF-16, as the open dialog does: with an
// umlaut, or in a script the system's code page lacks, it is still the same
// file for the file calls, for reading and for replacing.
TEST(LesenWindows, ANameFromWindowsInAnyScriptOpensTheFile) {
  for (const wchar_t* name : {L"Funkger\u00e4te.csv", L"\u65e5\u672c.csv", L"\u0420\u0430\u0434\u0438\u043e.csv"}) {
    Testordner ordner;
    const fs::path pfad = ordner.pfad() / name;
    SCOPED_TRACE(dateiname(pfad.filename().wstring()));
    {
      const DateiHandle neu(CreateFileW(pfad.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
      ASSERT_TRUE(neu.offen());
      DWORD n = 0;
      ASSERT_TRUE(WriteFile(neu.handle(), "7074000\r\n", 9, &n, nullptr));
    }
    const std::string utf8 = dateiname(pfad.wstring());
    ASSERT_FALSE(utf8.empty());
    TextDatei datei;
    datei.zuweisen(utf8);
    ASSERT_EQ(datei.oeffnenLesen(), 0);
    EXPECT_EQ(datei.zeileLesen(), "7074000");
    datei.schliessen();

    dateiErsetzen(utf8, "14074000\r\n");
    EXPECT_EQ(std::filesystem::file_size(pfad), 10u);
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner.pfad()), fs::directory_iterator()), 1);
  }
}

}  // namespace
