// SPDX-License-Identifier: GPL-3.0-or-later
// The import's file types and its report as both windows show them.
#include "speicher/einlesedialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "speicher/speicherbedienung.h"
#include "texte/meldung.h"

namespace {

// A list with a header line, gut good lines and then one bad line for each
// text in schlecht.
Einlesung eingelesen(int gut, const std::vector<std::string>& schlecht) {
  std::string liste = "Frequenz,Name\n";
  for (int i = 0; i < gut; ++i) liste += std::to_string(7000000 + i) + ",gut\n";
  for (const std::string& s : schlecht) liste += s + ",schlecht\n";
  return einlesen(liste);
}

std::size_t zeilen(const std::string& text) {
  return text.empty() ? 0 : static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
}

TEST(Einlesedialog, FileTypesInBothLanguages) {
  const auto& typen = einleseTypen();
  ASSERT_EQ(typen.size(), 2u);
  spracheSetzen(Sprache::deutsch);
  EXPECT_EQ(typText(typen[0]), "Listen (*.csv *.txt)");
  EXPECT_EQ(typText(typen[1]), "Alle Dateien (*)");
  spracheSetzen(Sprache::englisch);
  EXPECT_EQ(typText(typen[0]), "Lists (*.csv *.txt)");
  EXPECT_EQ(typText(typen[1]), "All files (*)");
  spracheSetzen(Sprache::deutsch);
}

// Nothing skipped: the count alone. A few: each below it and in the details.
TEST(Einlesedialog, AFewSkippedLinesAreAllShown) {
  spracheSetzen(Sprache::deutsch);
  const Einlesebericht nichts = einleseBericht(eingelesen(3, {}));
  EXPECT_EQ(nichts.text, "3 Speicher übernommen, 0 Zeilen übersprungen");
  EXPECT_EQ(nichts.zaehlung, nichts.text);
  EXPECT_EQ(nichts.einzelheiten, "");

  const Einlesebericht zwei = einleseBericht(eingelesen(1, {"abc", "-5"}));
  EXPECT_EQ(zwei.text,
            "1 Speicher übernommen, 2 Zeilen übersprungen\n"
            "Zeile 3: „abc“ ist keine Frequenz von 1 bis 2147483647 Hz\n"
            "Zeile 4: „-5“ ist keine Frequenz von 1 bis 2147483647 Hz");
  EXPECT_EQ(zwei.einzelheiten,
            "Zeile 3: „abc“ ist keine Frequenz von 1 bis 2147483647 Hz\n"
            "Zeile 4: „-5“ ist keine Frequenz von 1 bis 2147483647 Hz");
}

// One memory, one line: the singular in both languages; any other count the plural.
TEST(Einlesedialog, CountsSayOneAsOne) {
  struct Fall {
    int gut;
    std::vector<std::string> schlecht;
    const char* deutsch;
    const char* englisch;
  };
  const Fall faelle[] = {
      {1, {"x"}, "1 Speicher übernommen, 1 Zeile übersprungen", "1 memory taken, 1 line skipped"},
      {0, {}, "0 Speicher übernommen, 0 Zeilen übersprungen", "0 memories taken, 0 lines skipped"},
      {2, {"x", "y"}, "2 Speicher übernommen, 2 Zeilen übersprungen", "2 memories taken, 2 lines skipped"},
  };
  for (const Fall& f : faelle) {
    const Einlesung e = eingelesen(f.gut, f.schlecht);
    EXPECT_EQ(einlesungText(e).in(Sprache::deutsch), f.deutsch);
    EXPECT_EQ(einlesungText(e).in(Sprache::englisch), f.englisch);
  }
}

// Thousands of skipped lines, or a field of most of a megabyte, keep the box
// to a few short lines; the details keep every reason whole.
TEST(Einlesedialog, ManyOrLongReasonsStayOutOfTheBox) {
  spracheSetzen(Sprache::englisch);
  const Einlesebericht viele = einleseBericht(eingelesen(0, std::vector<std::string>(5000, "x")));
  EXPECT_EQ(zeilen(viele.text), 1 + Einlesebericht::kErsteGruende + 1);
  EXPECT_TRUE(viele.text.starts_with("0 memories taken, 5000 lines skipped\nline 2: ")) << viele.text;
  EXPECT_TRUE(viele.text.ends_with("\n… and 4995 more")) << viele.text;
  EXPECT_EQ(zeilen(viele.einzelheiten), 5000u);

  // "ä" is two bytes: the cut falls between characters, never inside one.
  const std::string feld(900 * 1024, 'a');
  const Einlesebericht lang = einleseBericht(eingelesen(0, {"ä" + feld}));
  const std::string zeile = lang.text.substr(lang.text.find('\n') + 1);
  const auto zeichen = std::count_if(zeile.begin(), zeile.end(), [](char c) { return (c & 0xC0) != 0x80; });
  EXPECT_EQ(zeichen, static_cast<std::ptrdiff_t>(Einlesebericht::kGrundLaenge + 1));  // with "…"
  EXPECT_TRUE(zeile.ends_with("…")) << zeile;
  EXPECT_NE(zeile.find("“äaaa"), std::string::npos) << zeile;
  EXPECT_NE(lang.einzelheiten.find(feld), std::string::npos);
  spracheSetzen(Sprache::deutsch);
}

}  // namespace
