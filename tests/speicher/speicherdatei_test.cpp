// SPDX-License-Identifier: GPL-3.0-or-later
// The memory file's lines: what is a memory, what is skipped and why, and
// that saving gives back what the user wrote.
#include "speicher/speicherdatei.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

TEST(Speicherdatei, ReadsEachLineOrSaysWhyNot) {
  const struct {
    const char* zeile;
    std::optional<Speicherplatz> platz;
    const char* grund;  // the note for a skipped line; "" for none
  } faelle[] = {
      {"14074000; 20m; FT8", Speicherplatz{14074000, "FT8", 4, ""}, ""},
      {"  7030000 ;40 m;  QRP CW  ; Treffen mittwochs ", Speicherplatz{7030000, "QRP CW", 2, "Treffen mittwochs"}, ""},
      {"1838000;160M;JT", Speicherplatz{1838000, "JT", 0, ""}, ""},
      {"5000000;-;WWV Zeitzeichen", Speicherplatz{5000000, "WWV Zeitzeichen", -1, ""}, ""},
      {"5000000;;Leeres Band", Speicherplatz{5000000, "Leeres Band", -1, ""}, ""},
      {"2147483647;-;Höchste", Speicherplatz{2147483647, "Höchste", -1, ""}, ""},
      {"3650000\t;80m;Runde\t", Speicherplatz{3650000, "Runde", 1, ""}, ""},
      {"# 14074000; 20m; auskommentiert", std::nullopt, ""},
      {"   ", std::nullopt, ""},
      {"", std::nullopt, ""},
      {"2147483648;-;zu hoch", std::nullopt, "Zeile 1: „2147483648“ ist keine Frequenz von 1 bis 2147483647 Hz"},
      {"0;-;null", std::nullopt, "Zeile 1: „0“ ist keine Frequenz von 1 bis 2147483647 Hz"},
      {"-7000000;40m;minus", std::nullopt, "Zeile 1: „-7000000“ ist keine Frequenz von 1 bis 2147483647 Hz"},
      {"7.074 MHz;40m;MHz", std::nullopt, "Zeile 1: „7.074 MHz“ ist keine Frequenz von 1 bis 2147483647 Hz"},
      {"99999999999999999999;-;lang", std::nullopt,
       "Zeile 1: „99999999999999999999“ ist keine Frequenz von 1 bis 2147483647 Hz"},
      {"7074000;6m;FT8", std::nullopt, "Zeile 1: unbekanntes Band „6m“"},
      {"7074000;40m", std::nullopt, "Zeile 1: 3 oder 4 durch „;“ getrennte Felder erwartet, 2 gefunden"},
      {"7074000;40m;a;b;c", std::nullopt, "Zeile 1: 3 oder 4 durch „;“ getrennte Felder erwartet, 5 gefunden"},
      {"7074000;40m;   ", std::nullopt, "Zeile 1: kein Name"},
      {"7074000;40m;a\x01" "b", std::nullopt, "Zeile 1: Steuerzeichen im Text"},
      {"7074000;40m;a\x7f", std::nullopt, "Zeile 1: Steuerzeichen im Text"},
      {"7074000;40m;\xff\xfe", std::nullopt, "Zeile 1: kein gültiges UTF-8"},
      {"7074000;40m;\xc0\xaf", std::nullopt, "Zeile 1: kein gültiges UTF-8"},
      {"7074000;40m;\xed\xa0\x80", std::nullopt, "Zeile 1: kein gültiges UTF-8"},
      {"7074000;40m;abc\xe2\x82", std::nullopt, "Zeile 1: kein gültiges UTF-8"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.zeile);
    const Speicherinhalt inhalt = speicherLesen(f.zeile);
    const std::size_t erwarteteZeilen = std::string_view(f.zeile).empty() ? 0 : 1;
    ASSERT_EQ(inhalt.zeilen.size(), erwarteteZeilen);
    if (erwarteteZeilen == 1) {
      EXPECT_EQ(inhalt.zeilen[0].platz, f.platz);
    }
    if (*f.grund == 0) {
      EXPECT_TRUE(inhalt.hinweise.empty());
    } else {
      ASSERT_EQ(inhalt.hinweise.size(), 1u);
      EXPECT_EQ(inhalt.hinweise[0].in(Sprache::deutsch), f.grund);
    }
  }
}

// A quoted field shows its control characters, so that a NUL cannot cut the
// notes short where a window takes texts up to a NUL, nor a CR break a line.
TEST(Speicherdatei, QuotesShowControlCharacters) {
  using namespace std::string_view_literals;
  const Speicherinhalt inhalt = speicherLesen("70\0" "74;40m;a\n7074000;4\r0m;b\n"sv);
  ASSERT_EQ(inhalt.hinweise.size(), 2u);
  EXPECT_EQ(inhalt.hinweise[0].in(Sprache::deutsch),
            "Zeile 1: „70\\x0074“ ist keine Frequenz von 1 bis 2147483647 Hz");
  EXPECT_EQ(inhalt.hinweise[1].in(Sprache::deutsch), "Zeile 2: unbekanntes Band „4\\x0D0m“");
}

TEST(Speicherdatei, ANameTooLongIsRefusedAtTheBound) {
  const std::string grenze(kNamenGrenze, 'n');
  EXPECT_EQ(speicherLesen("7074000;40m;" + grenze).zeilen[0].platz->name, grenze);
  const Speicherinhalt zuLang = speicherLesen("7074000;40m;" + grenze + "n");
  ASSERT_EQ(zuLang.hinweise.size(), 1u);
  EXPECT_EQ(zuLang.hinweise[0].in(Sprache::deutsch), "Zeile 1: länger als 100 Bytes");
  EXPECT_FALSE(textFehler(std::string(kNotizGrenze, 'x'), true));
  EXPECT_TRUE(textFehler(std::string(kNotizGrenze + 1, 'x'), true));
}

// Line numbers count every line, comments and blank ones too; a bad line
// is no reason to lose the good ones after it, and CR LF, a byte order mark
// and a last line without its end read as any other.
TEST(Speicherdatei, BadLinesAreSkippedAndTheOthersKept) {
  const Speicherinhalt inhalt = speicherLesen(
      "\xEF\xBB\xBF# Kopf\r\n"
      "7074000;40m;FT8\r\n"
      "\r\n"
      "Unsinn\n"
      "14074000;20m;FT8 20\n"
      "7074000;99m;falsch\n"
      "21074000;15m;FT8 15");
  ASSERT_EQ(inhalt.zeilen.size(), 7u);
  std::vector<Speicherplatz> plaetze;
  for (const auto& z : inhalt.zeilen) {
    if (z.platz) plaetze.push_back(*z.platz);
  }
  EXPECT_EQ(plaetze, (std::vector<Speicherplatz>{
                         {7074000, "FT8", 2, ""}, {14074000, "FT8 20", 4, ""}, {21074000, "FT8 15", 6, ""}}));
  ASSERT_EQ(inhalt.hinweise.size(), 2u);
  EXPECT_EQ(inhalt.hinweise[0].in(Sprache::deutsch),
            "Zeile 4: 3 oder 4 durch „;“ getrennte Felder erwartet, 1 gefunden");
  EXPECT_EQ(inhalt.hinweise[1].in(Sprache::deutsch), "Zeile 6: unbekanntes Band „99m“");
}

// What was read is written back as it was, line for line; a memory made
// here is written in the file's format and read back the same.
TEST(Speicherdatei, RoundTrip) {
  const std::string datei = "# Kopf\n  7074000 ;  40 m ; FT8\nUnsinn; das bleibt\n\n";
  Speicherinhalt inhalt = speicherLesen(datei);
  EXPECT_EQ(speicherText(inhalt.zeilen, inhalt.umbruch), datei);

  const std::vector<Speicherplatz> neue = {
      {1838000, "JT65 Anruf", 0, ""},
      {28000000, "Bake, „Zehn“ — äöü", 8, "Notiz mit # und , darin"},
      {2147483647, "ohne Band", -1, ""},
  };
  for (const auto& p : neue) inhalt.zeilen.push_back({p, {}});
  const std::string text = speicherText(inhalt.zeilen, inhalt.umbruch);
  EXPECT_TRUE(text.starts_with(datei));
  EXPECT_EQ(text.substr(datei.size()),
            "1838000; 160m; JT65 Anruf\n"
            "28000000; 10m; Bake, „Zehn“ — äöü; Notiz mit # und , darin\n"
            "2147483647; -; ohne Band\n");
  const Speicherinhalt zurueck = speicherLesen(text);
  std::vector<Speicherplatz> gelesen;
  for (const auto& z : zurueck.zeilen) {
    if (z.platz) gelesen.push_back(*z.platz);
  }
  ASSERT_EQ(gelesen.size(), 4u);
  EXPECT_EQ(std::vector<Speicherplatz>(gelesen.begin() + 1, gelesen.end()), neue);
  ASSERT_EQ(zurueck.hinweise.size(), 1u);  // "Unsinn; das bleibt", kept as it was
}

TEST(Speicherdatei, TheHeaderIsAComment) {
  const Speicherinhalt kopf = speicherLesen(kSpeicherKopf);
  EXPECT_TRUE(kopf.hinweise.empty());
  EXPECT_FALSE(kopf.zeilen.empty());
  for (const auto& z : kopf.zeilen) EXPECT_FALSE(z.platz) << z.text;
}

TEST(Speicherdatei, ANameCannotHoldTheSeparatorOrControlCharacters) {
  const std::pair<const char*, const char*> faelle[] = {
      {"FT8", ""},
      {"a;b", "„;“ trennt die Felder und kann nicht Teil des Textes sein"},
      {"a\tb", "Steuerzeichen im Text"},
      {"a\nb", "Steuerzeichen im Text"},
      {"", "kein Name"},
  };
  for (const auto& [name, grund] : faelle) {
    const auto fehler = textFehler(name);
    EXPECT_EQ(fehler ? fehler->in(Sprache::deutsch) : "", grund) << name;
  }
}

}  // namespace
