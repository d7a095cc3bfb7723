// SPDX-License-Identifier: GPL-3.0-or-later
// The memories in their real file: saved and read back, bad lines kept,
// files that are not read, and the recall and import on the tuning.
#include "speicher/speicherliste.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "settings/ea_fehler.h"
#include "settings/sichere_datei.h"
#include "speicher/speicherbedienung.h"
#include "tests/gemeinsam/beispiel.h"
#include "tests/settings/testordner.h"
#include "texte/fehler.h"
#include "tuning/abstimmung.h"
#include "tuning/abstimmwort.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> texte(const std::vector<Meldung>& m) {
  std::vector<std::string> t;
  for (const Meldung& x : m) t.push_back(x.in(Sprache::deutsch));
  return t;
}

TEST(Speicherliste, AddRenameDeleteAndReadBack) {
  Testordner ordner;
  const fs::path datei = ordner.pfad() / "neu" / "speicher.txt";  // the folder is made
  Speicherliste liste(datei.string());
  EXPECT_TRUE(liste.laden().empty());
  liste.hinzufuegen({{7074000, "FT8", 2, ""}, {14074000, "FT8 20", 4, "tags"}});
  liste.hinzufuegen({{3650000, "Runde", 1, ""}});
  liste.umbenennen(1, "FT8 auf 20 m");
  liste.loeschen(0);
  const std::vector<Speicherplatz> erwartet = {{14074000, "FT8 auf 20 m", 4, "tags"}, {3650000, "Runde", 1, ""}};
  EXPECT_EQ(liste.plaetze(), erwartet);
  EXPECT_EQ(dateiLesen(datei), std::string(kSpeicherKopf) +
                                   "14074000; 20m; FT8 auf 20 m; tags\n"
                                   "3650000; 80m; Runde\n");
  Speicherliste wieder(datei.string());
  EXPECT_TRUE(wieder.laden().empty());
  EXPECT_EQ(wieder.plaetze(), erwartet);
  EXPECT_EQ(eintraege(datei.parent_path()), std::vector<std::string>{"speicher.txt"});
}

// A line the program cannot read is named with its number and stays in the
// file, in its place, through every change.
TEST(Speicherliste, KeepsWhatItCannotRead) {
  Testordner ordner;
  const fs::path datei = ordner.pfad() / "speicher.txt";
  dateiSchreiben(datei, "# meine\r\n7074000;40m;FT8\r\n7,074 MHz;40m;Tippfehler\r\n14074000;20m;FT8 20\r\n");
  Speicherliste liste(datei.string());
  EXPECT_EQ(texte(liste.laden()),
            std::vector<std::string>{datei.string() +
                                     ": Zeile 3: „7,074 MHz“ ist keine Frequenz von 1 bis 2147483647 Hz "
                                     "übersprungen (bleibt in der Datei)"});
  ASSERT_EQ(liste.plaetze().size(), 2u);
  liste.umbenennen(1, "zwanzig");
  liste.loeschen(0);
  EXPECT_EQ(dateiLesen(datei), "# meine\r\n7,074 MHz;40m;Tippfehler\r\n14074000; 20m; zwanzig\r\n");
}

// Lines keep their own ends through a save, whichever the file has, however
// mixed; what is written anew ends as the file's first line does.
TEST(Speicherliste, LinesKeepTheirEnds) {
  const struct {
    const char* datei;
    const char* danach;
  } faelle[] = {
      {"# a\r\n7074000;40m;FT8\r\nUnsinn\r\n", "# a\r\n7074000;40m;FT8\r\nUnsinn\r\n3650000; 80m; neu\r\n"},
      {"# a\n7074000;40m;FT8\r\nUnsinn\n", "# a\n7074000;40m;FT8\r\nUnsinn\n3650000; 80m; neu\n"},
      {"# a\r\nUnsinn", "# a\r\nUnsinn\r\n3650000; 80m; neu\r\n"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.datei);
    Testordner ordner;
    const fs::path datei = ordner.pfad() / "speicher.txt";
    dateiSchreiben(datei, f.datei);
    Speicherliste liste(datei.string());
    liste.laden();
    liste.hinzufuegen({{3650000, "neu", 1, ""}});
    EXPECT_EQ(dateiLesen(datei), f.danach);
  }
}

// An import never makes the file bigger than it can be read back: it stops at
// the bound, says how many it left out, and every memory that was there stays.
TEST(Speicherliste, AddingStopsAtTheFilesBound) {
  Testordner ordner;
  const fs::path datei = ordner.pfad() / "speicher.txt";
  dateiSchreiben(datei, "7074000; 40m; FT8\n");
  Speicherliste liste(datei.string());
  liste.laden();
  const std::vector<Speicherplatz> viele(100000, {14074000, "FT8 auf zwanzig Metern", 4, ""});
  const std::size_t genommen = liste.hinzufuegen(viele);
  EXPECT_GT(genommen, 0u);
  EXPECT_LT(genommen, viele.size());
  EXPECT_LE(fs::file_size(datei), SichereDatei::kGrenze);
  EXPECT_GT(fs::file_size(datei) + 40, SichereDatei::kGrenze);  // nothing left out that fitted

  Speicherliste wieder(datei.string());
  EXPECT_TRUE(wieder.laden().empty());
  ASSERT_EQ(wieder.plaetze().size(), genommen + 1);
  EXPECT_EQ(wieder.plaetze()[0], (Speicherplatz{7074000, "FT8", 2, ""}));
  EXPECT_EQ(wieder.hinzufuegen({viele[0]}), 0u);
  EXPECT_EQ(wieder.plaetze().size(), genommen + 1);
}

// Whatever stands at the file's name, reading never waits and never gives
// half a list, and what was not read completely is never replaced.
TEST(Speicherliste, AFileNotReadIsNeverReplaced) {
  const struct {
    const char* name;
    void (*anlegen)(const fs::path&);
    const char* grund;
  } faelle[] = {
      {"over the size bound",
       [](const fs::path& p) {
         std::string gross = "7074000;40m;FT8\n";
         while (gross.size() <= SichereDatei::kGrenze) gross += "7074000;40m;FT8\n";
         dateiSchreiben(p, gross);
       },
       "Datei größer als 1 MiB"},
      {"FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "Dateizugriff verweigert"},
      {"folder", [](const fs::path& p) { fs::create_directory(p); }, "Dateizugriff verweigert"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    Testordner ordner;
    const fs::path datei = ordner.pfad() / "speicher.txt";
    f.anlegen(datei);
    struct stat vorher {};
    ASSERT_EQ(::lstat(datei.c_str(), &vorher), 0);
    Speicherliste liste(datei.string());
    ::alarm(10);  // a read that waits for a writer ends the test program
    const auto hinweise = liste.laden();
    ::alarm(0);
    EXPECT_EQ(texte(hinweise),
              std::vector<std::string>{datei.string() + " nicht gelesen (" + f.grund + ")"});
    EXPECT_TRUE(liste.plaetze().empty());
    EXPECT_THROW(liste.hinzufuegen({{7074000, "neu", 2, ""}}), EAFehler);
    struct stat nachher {};
    ASSERT_EQ(::lstat(datei.c_str(), &nachher), 0);
    EXPECT_EQ(nachher.st_mode, vorher.st_mode);
    EXPECT_EQ(nachher.st_size, vorher.st_size);
    EXPECT_EQ(nachher.st_ino, vorher.st_ino);
  }
}

// A failed save leaves the list and the file as they were; a name that
// cannot be stored is refused before anything is written.
TEST(Speicherliste, AFailedChangeChangesNothing) {
  Testordner ordner;
  const fs::path datei = ordner.pfad() / "speicher.txt";
  dateiSchreiben(datei, "7074000;40m;FT8\n");
  Speicherliste liste(datei.string());
  liste.laden();
  EXPECT_THROW(liste.umbenennen(0, "a;b"), Fehler);
  EXPECT_THROW(liste.hinzufuegen({{7074000, "", 2, ""}}), Fehler);
  EXPECT_THROW(liste.hinzufuegen({{7074000, "ok", 2, "x\ny"}}), Fehler);
  EXPECT_THROW(liste.loeschen(1), std::out_of_range);
  EXPECT_EQ(dateiLesen(datei), "7074000;40m;FT8\n");

  // The folder replaced by a file: the save cannot make its temporary file.
  Speicherliste woanders((ordner.pfad() / "speicher.txt" / "x.txt").string());
  woanders.laden();
  EXPECT_THROW(woanders.hinzufuegen({{7074000, "neu", 2, ""}}), EAFehler);
  EXPECT_TRUE(woanders.plaetze().empty());
  EXPECT_EQ(liste.plaetze(), (std::vector<Speicherplatz>{{7074000, "FT8", 2, ""}}));
}

class PortMitschrift : public Bytesenke {
 public:
  void senden(const Abstimmnachricht& n) override { nachrichten.push_back(n); }
  std::vector<Abstimmnachricht> nachrichten;
};

class SpeicherbedienungTest : public ::testing::Test {
 protected:
  void SetUp() override {
    beispielZustand(abstimmung.zustand());
    abstimmung.bandWaehlen(4);  // 20 m
    port.nachrichten.clear();
  }
  Testordner ordner;
  StillesFenster fenster;
  PortMitschrift port;
  Abstimmung abstimmung{fenster, port};
  Speicherbedienung speicher{abstimmung, (ordner.pfad() / "speicher.txt").string()};
};

// Storing keeps the dial and the band; the recall selects the band with its
// IF sign but not its preset, and sends one message, that of a typed
// frequency.
TEST_F(SpeicherbedienungTest, StoreAndRecall) {
  abstimmung.skalaSetzen(14074000);
  speicher.speichernUnter("FT8 20");
  abstimmung.bandWaehlen(1);  // 80 m: IF subtracted in the example
  ASSERT_NE(abstimmung.zustand().ZfAddieren, ((abstimmung.zustand().ZfAddition >> 4) & 1) != 0);
  port.nachrichten.clear();

  speicher.abrufen(0);
  EXPECT_EQ(abstimmung.bandIndex(), 4);
  EXPECT_EQ(abstimmung.zustand().Frequenz, 14074000);
  const auto& z = abstimmung.zustand();
  EXPECT_EQ(port.nachrichten,
            std::vector<Abstimmnachricht>{abstimmnachricht(abstimmwort(
                vfoFrequenz(14074000, true, z.ZfAddieren, z.Zwischenfrequenz), z.Taktfrequenz))});
  EXPECT_EQ(z.ZfAddieren, ((z.ZfAddition >> 4) & 1) != 0);
  EXPECT_EQ(fenster.meldungen, 0);
}

// A memory over the limit: the box, and nothing on the line; the dial is
// there as for a typed frequency.
TEST_F(SpeicherbedienungTest, RecallOverTheLimitShowsTheBoxAndSendsNothing) {
  dateiSchreiben(ordner.pfad() / "speicher.txt", "45000000;-;zu hoch\n");
  speicher.laden();
  speicher.abrufen(0);
  EXPECT_EQ(fenster.meldungen, 1);
  EXPECT_TRUE(port.nachrichten.empty());
  EXPECT_EQ(abstimmung.zustand().Frequenz, 45000000);
  EXPECT_EQ(abstimmung.bandIndex(), 4);  // no band: it stays
}

// The rename dialog left as it was writes nothing: a line of the user's own
// wording stays as it was; a new name is written.
TEST_F(SpeicherbedienungTest, RenameWritesOnlyAChangedName) {
  const fs::path datei = ordner.pfad() / "speicher.txt";
  dateiSchreiben(datei, "7074000 ;40m; FT8\n");
  speicher.laden();
  speicher.umbenennen(0, "FT8");
  EXPECT_EQ(dateiLesen(datei), "7074000 ;40m; FT8\n");
  speicher.umbenennen(0, "FT8 40");
  EXPECT_EQ(speicher.liste().plaetze().at(0).name, "FT8 40");
  EXPECT_NE(dateiLesen(datei), "7074000 ;40m; FT8\n");
}

TEST_F(SpeicherbedienungTest, ImportAddsToTheMemories) {
  dateiSchreiben(ordner.pfad() / "speicher.txt", "7074000;40m;FT8\n");
  const fs::path csv = ordner.pfad() / "liste.csv";
  dateiSchreiben(csv, "Frequency,Name\n14074000,FT8 20\nkaputt\n");
  const Einlesung e = speicher.importieren(csv.string());
  EXPECT_EQ(einlesungText(e).in(Sprache::deutsch), "1 Speicher übernommen, 1 Zeile übersprungen");
  EXPECT_EQ(speicher.liste().plaetze(),
            (std::vector<Speicherplatz>{{7074000, "FT8", 2, ""}, {14074000, "FT8 20", 4, ""}}));

  ASSERT_EQ(::mkfifo((ordner.pfad() / "fifo.csv").c_str(), 0644), 0);
  ::alarm(10);
  EXPECT_THROW(speicher.importieren((ordner.pfad() / "fifo.csv").string()), Fehler);
  ::alarm(0);
  EXPECT_EQ(speicher.liste().plaetze().size(), 2u);
}

// Many bad lines: the first few are named, the rest counted.
TEST_F(SpeicherbedienungTest, LoadNamesTheFirstSkippedLinesAndCountsTheRest) {
  dateiSchreiben(ordner.pfad() / "speicher.txt", "a\nb\n7074000;40m;FT8\nc\nd\ne\n");
  const auto hinweise = texte(speicher.laden());
  ASSERT_EQ(hinweise.size(), Speicherbedienung::kHinweiseGezeigt + 1);
  EXPECT_NE(hinweise[0].find(": Zeile 1: "), std::string::npos);
  EXPECT_NE(hinweise[2].find(": Zeile 4: "), std::string::npos);
  EXPECT_EQ(hinweise.back(), "… und 2 weitere übersprungene Zeilen");
  EXPECT_EQ(speicher.liste().plaetze().size(), 1u);
}

// A list too long for the memory file: what fits is taken and the report
// says the rest was left out; storing the dial then says why it cannot.
TEST_F(SpeicherbedienungTest, ImportStopsAtTheFilesBoundAndSaysSo) {
  const fs::path csv = ordner.pfad() / "liste.csv";
  std::string zeilen;
  for (int i = 0; i < 100000; ++i) zeilen += "7.074,a\n";  // 800 kB, as memories twice that
  dateiSchreiben(csv, zeilen);
  const Einlesung e = speicher.importieren(csv.string());
  ASSERT_GT(e.ueberGrenze, 0u);
  EXPECT_EQ(e.plaetze.size() + e.ueberGrenze, 100000u);
  EXPECT_EQ(speicher.liste().plaetze().size(), e.plaetze.size());
  EXPECT_EQ(einlesungText(e).in(Sprache::deutsch),
            std::to_string(e.plaetze.size()) +
                " Speicher übernommen, 0 Zeilen übersprungen. Die Speicherdatei hat ihre Grenze von 1 MiB "
                "erreicht: " + std::to_string(e.ueberGrenze) + " weitere Speicher nicht übernommen.");
  EXPECT_LE(fs::file_size(ordner.pfad() / "speicher.txt"), SichereDatei::kGrenze);
  EXPECT_THROW(speicher.speichernUnter("noch einer"), Fehler);
  EXPECT_TRUE(speicher.laden().empty());
  EXPECT_EQ(speicher.liste().plaetze().size(), e.plaetze.size());
}

TEST(Speicherliste, ListTextShowsDialBandNameAndNote) {
  EXPECT_EQ(listenText({14074000, "FT8", 4, "USB"}), "14.074.000 Hz   20 m   FT8 (USB)");
  EXPECT_EQ(listenText({5000000, "WWV", -1, ""}), "5.000.000 Hz   WWV");
}

}  // namespace
