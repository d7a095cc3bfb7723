// SPDX-License-Identifier: GPL-3.0-or-later
// The language as either window chooses it: the stored choice at start, and
// the menu's choice in force at once and kept in vfo.conf, in a
// configuration folder of the test's own.
#include "ablauf/sprachwahl.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "tests/settings/testordner.h"
#include "texte/fehler.h"

namespace fs = std::filesystem;

namespace {

class Sprachwahl : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("XDG_CONFIG_HOME", ordner.pfad().c_str(), 1);
    fs::create_directories(conf().parent_path());
  }
  void TearDown() override {
    ::unsetenv("XDG_CONFIG_HOME");
    spracheSetzen(Sprache::deutsch);
  }
  fs::path conf() const { return ordner.pfad() / "vfo" / "vfo.conf"; }

  Testordner ordner;
};

TEST(GespeicherteSprache, EnglishOnlyForEnAnythingElseIsGerman) {
  const std::pair<const char*, Sprache> faelle[] = {
      {"en", Sprache::englisch}, {"de", Sprache::deutsch}, {"", Sprache::deutsch},
      {"EN", Sprache::deutsch},  {"fr", Sprache::deutsch}, {"en ", Sprache::deutsch},
  };
  for (const auto& [kuerzel, sprache] : faelle) {
    Vorlieben v;
    v.sprache = kuerzel;
    EXPECT_EQ(gespeicherteSprache(v), sprache) << kuerzel;
  }
}

// The window is worded anew in the new language, and the file keeps what
// else it holds.
TEST_F(Sprachwahl, InForceBeforeTheWindowIsWordedAndKeptWithTheRestOfTheFile) {
  dateiSchreiben(conf(), "[General]\nsprache=de\nfremd=1\n\n[Steuerport]\nan=true\nport=4533\n");
  int angewandt = 0;
  spracheWaehlen(Sprache::englisch, [&] {
    ++angewandt;
    EXPECT_EQ(aktuelleSprache(), Sprache::englisch);
  });
  EXPECT_EQ(angewandt, 1);
  EXPECT_EQ(dateiLesen(conf()),
            "[General]\nsprache=en\nfremd=1\n\n[Steuerport]\nadresse=127.0.0.1\nan=true\nport=4533\n");
  EXPECT_EQ(gespeicherteSprache(vorliebenLesen()), Sprache::englisch);

  spracheWaehlen(Sprache::deutsch, [&] { ++angewandt; });
  EXPECT_EQ(angewandt, 2);
  EXPECT_EQ(aktuelleSprache(), Sprache::deutsch);
  EXPECT_EQ(gespeicherteSprache(vorliebenLesen()), Sprache::deutsch);
}

// A vfo.conf that cannot be read is not replaced: the error says so, and
// the language holds for this run all the same.
TEST_F(Sprachwahl, AFileThatCannotBeKeptRaisesButTheLanguageHolds) {
  fs::create_directory(conf());
  int angewandt = 0;
  try {
    spracheWaehlen(Sprache::englisch, [&] { ++angewandt; });
    ADD_FAILURE() << "no error";
  } catch (const Fehler& f) {
    EXPECT_NE(f.meldung().in(Sprache::deutsch).find("Die Einstellung ließ sich nicht speichern: "),
              std::string::npos)
        << f.what();
  }
  EXPECT_EQ(angewandt, 1);
  EXPECT_EQ(aktuelleSprache(), Sprache::englisch);
  EXPECT_TRUE(fs::is_directory(conf()));
}

}  // namespace
