// SPDX-License-Identifier: GPL-3.0-or-later
// The user's own band plan beside vfo.conf, and the built-in one where that
// file is missing or cannot be read.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bandplan/bandplan.h"
#include "tests/settings/testordner.h"

namespace fs = std::filesystem;

namespace {

TEST(BandplanDatei, TheUsersFileTakesPrecedence) {
  const struct {
    const char* name;
    std::function<void(const fs::path&)> anlegen;
    const char* bei7020;     // what 7.020 MHz shows
    std::vector<std::string> hinweise;
  } faelle[] = {
      {"missing", [](const fs::path&) {}, "40 m · CW", {}},
      {"empty", [](const fs::path& p) { dateiSchreiben(p, ""); }, "40 m · CW", {}},
      {"own table with a bad line",
       [](const fs::path& p) { dateiSchreiben(p, "# mein Plan\n7000000;7100000;40 m;digital\nUnsinn\n"); },
       "40 m · Digital",
       {"{}: Zeile 3: 4 durch „;“ getrennte Felder erwartet, 1 gefunden"}},
      {"FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "40 m · CW",
       {"{} nicht gelesen (Dateizugriff verweigert); der eingebaute Bandplan gilt"}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    Testordner ordner;
    const fs::path datei = ordner.pfad() / "bandplan.txt";
    f.anlegen(datei);
    std::vector<Meldung> hinweise;
    ::alarm(10);  // a read that waits for a writer ends the test program
    const Bandplan plan = Bandplan::laden(hinweise, datei.string());
    ::alarm(0);
    EXPECT_EQ(plan.text(7020000).in(Sprache::deutsch), f.bei7020);
    std::vector<std::string> texte;
    for (const Meldung& m : hinweise) texte.push_back(m.in(Sprache::deutsch));
    std::vector<std::string> erwartet;
    for (std::string h : f.hinweise) erwartet.push_back(h.replace(h.find("{}"), 2, datei.string()));
    EXPECT_EQ(texte, erwartet);
  }
}

}  // namespace
