// SPDX-License-Identifier: GPL-3.0-or-later
// Importing the lists other programs export: Gqrx's bookmarks and CSV.
#include "speicher/einlesen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Feeds whole lists as text to einlesen() and compares both halves of its result: the memories
// taken, in file order, and the reasons for the skipped lines. One test uses a bookmark list with
// its own tag section, the other a table of CSV variants. This helper turns the reasons into
// German text, so both tests can compare exact wording whatever language is set.
std::vector<std::string> gruende(const Einlesung& e) {
  std::vector<std::string> g;
  for (const Meldung& m : e.uebersprungen) g.push_back(m.in(Sprache::deutsch));
  return g;
}

// As Gqrx 2.x writes bookmarks.csv, with one line broken by hand.
TEST(Einlesen, GqrxBookmarks) {
  const Einlesung e = einlesen(
      "# Tag name          ;  color\n"
      "Untagged            ; #c0c0c0\n"
      "Digital             ; #00ff00\n"
      "\n"
      "# Frequency ;  Name                     ; Modulation          ;  Bandwidth; Tags\n"
      "      7074000 ; FT8 40m                  ; USB                 ;       2800; Digital\n"
      "     14070000 ; PSK31                    ; USB                 ;       2800; Digital,Untagged\n"
      "    145500000 ; S20 calling              ; Narrow FM           ;      10000; Untagged\n"
      "       abc    ; kaputt                   ; USB                 ;       2800; Untagged\n"
      "kaputt ohne Trenner\n"
      "     10136000 ;                          ; USB                 ;       2800; Untagged\n");
  // The third value is the band's index, -1 where no band fits, as for 145500000. The modulation
  // becomes the note; bandwidth and tags are dropped.
  EXPECT_EQ(e.plaetze, (std::vector<Speicherplatz>{
                           {7074000, "FT8 40m", 2, "USB"},
                           {14070000, "PSK31", 4, "USB"},
                           {145500000, "S20 calling", -1, "Narrow FM"},
                       }));
  // The tag lines must not turn up here: they are passed over without a reason, unlike the three
  // broken bookmarks.
  EXPECT_EQ(gruende(e), (std::vector<std::string>{
                            "Zeile 9: „abc“ ist keine Frequenz von 1 bis 2147483647 Hz",
                            "Zeile 10: keine Frequenz und kein Name durch „;“ getrennt",
                            "Zeile 11: kein Name",
                        }));
}

TEST(Einlesen, CsvWithAndWithoutHeader) {
  const struct {
    const char* name;
    const char* text;
    std::vector<Speicherplatz> plaetze;
    // Left empty, it also demands that nothing was skipped, so blank lines and headers must stay
    // unreported.
    std::vector<std::string> gruende;
  } faelle[] = {
      {"plain, no header", "7074000, FT8\n14074000,FT8 20\n",
       {{7074000, "FT8", 2, ""}, {14074000, "FT8 20", 4, ""}}, {}},
      {"semicolons, CR LF", "3573000;FT8 80\r\n1840000;FT8 160\r\n",
       {{3573000, "FT8 80", 1, ""}, {1840000, "FT8 160", 0, ""}}, {}},
      {"header with columns in another order and a comment column",
       "Name,Comment,Frequency\n\"Runde, sonntags\",\"Er sagte \"\"hallo\"\"\",3650000\n",
       {{3650000, "Runde, sonntags", 1, "Er sagte \"hallo\""}}, {}},
      {"header with kHz", "Frequency (kHz);Name\n7030;QRP\n10136.5;FT8 halb\n",
       {{7030000, "QRP", 2, ""}, {10136500, "FT8 halb", 3, ""}}, {}},
      {"decimal point without unit is MHz (CHIRP)",
       "Location,Name,Frequency,Duplex\n1,Ruf,29.600000,\n2,Bake,28.2,\n",
       {{29600000, "Ruf", 8, ""}, {28200000, "Bake", 8, ""}}, {}},
      {"byte order mark and blank lines", "\xEF\xBB\xBF\n7074000,FT8\n\n\n",
       {{7074000, "FT8", 2, ""}}, {}},
      {"broken lines",
       "frequency,name\n"
       "7074000,FT8\n"
       "\"7074000,offen\n"
       "7074000\n"
       "7074000.5,halbes Hertz\n"
       "99999999999,zu hoch\n"
       "7074000,\"a\"b\n"
       "7074000,name;mit;semikolon\n"
       "14074000,gut\n",
       {{7074000, "FT8", 2, ""}, {14074000, "gut", 4, ""}},
       {"Zeile 3: Anführungszeichen nicht geschlossen", "Zeile 4: 2 Felder erwartet, 1 gefunden",
        "Zeile 5: „7074000.5“ ist keine Frequenz von 1 bis 2147483647 Hz",
        "Zeile 6: „99999999999“ ist keine Frequenz von 1 bis 2147483647 Hz",
        "Zeile 7: Anführungszeichen nicht geschlossen",
        "Zeile 8: „;“ trennt die Felder und kann nicht Teil des Textes sein"}},
      {"empty file", "", {}, {}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    const Einlesung e = einlesen(f.text);
    // Compares order and every field, the band index worked out from the frequency included.
    EXPECT_EQ(e.plaetze, f.plaetze);
    EXPECT_EQ(gruende(e), f.gruende);
  }
}

}  // namespace
