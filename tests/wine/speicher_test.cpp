// SPDX-License-Identifier: GPL-3.0-or-later
// The real vfo.exe's "S&peicher" menu under Wine, driven by keys as a user
// would: the dial stored under a name and recalled from the list with Enter,
// a memory over the limit shows the box and sends nothing, a list imported
// from the open dialog, the band-plan line shows the dial's segment, new
// files end their lines with CR LF, and a NUL in the file cuts no note.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>

#include "../settings/testordner.h"
#include "fenster_unter_wine.h"
#include "tuning/abstimmwort.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// The entries of "S&peicher", top to bottom.
enum Eintrag { kSpeichernUnter, kSpeicherliste, kImportieren, kBandplan };

// A first start without vfo.cfg: dial 10100000 on 30 m, IF 9 MHz added.
constexpr std::int32_t kIf = 9000000;

Bytes nachricht(std::int32_t vfo) {
  const auto n = abstimmnachricht(abstimmwort(vfo, 100000000));
  return Bytes(n.begin(), n.end());
}

// %APPDATA%\vfo of the prefix's user, where vfo.conf and speicher.txt lie.
fs::path benutzerordner() {
  for (const auto& e : fs::directory_iterator(fs::path(laufwerkC()) / "users")) {
    if (e.path().filename() != "Public") return e.path() / "AppData/Roaming/vfo";
  }
  throw std::runtime_error("no user in the prefix");
}

class SpeicherUnterWine : public FensterUnterWine {
 protected:
  // The prefix is shared by all the tests.
  void SetUp() override {
    FensterUnterWine::SetUp();
    fs::create_directories(benutzerordner());
    aufraeumen();
  }
  void TearDown() override { aufraeumen(); }
  static void aufraeumen() {
    fs::remove(benutzerordner() / "vfo.conf");
    fs::remove(benutzerordner() / "speicher.txt");
  }

  // Alt+P, then the entry by the arrow keys.
  void waehlen(Eintrag eintrag) {
    anzeige_.taste(fenster_, "p", true);
    for (int i = 0; i < eintrag; ++i) anzeige_.taste("Down");
    anzeige_.taste("Return");
  }

  // Whether the program's window of that title has gone within 10 s: a key
  // for the window below must wait for that.
  bool verschwunden(const std::string& titel) {
    for (int i = 0; i < 100; ++i) {
      if (box(titel, 0ms) == 0) return true;
      std::this_thread::sleep_for(100ms);
    }
    return false;
  }
};

TEST_F(SpeicherUnterWine, StoredDialRecallsFromTheListAndOverTheLimitSendsNothing) {
  dateiSchreiben(benutzerordner() / "speicher.txt", "7074000; 40m; FT8\n30000000; -; zu hoch\n");
  ASSERT_NO_FATAL_FAILURE(starten(k19100000));

  // The dial stored under a name typed in the entry dialog.
  waehlen(kSpeichernUnter);
  const Window name = box("Speichern unter");
  ASSERT_NE(name, 0u) << "no name dialog";
  anzeige_.tippen(name, "start");
  anzeige_.taste(name, "Return");
  ASSERT_TRUE(verschwunden("Speichern unter"));
  EXPECT_TRUE(com2_.nichtsAngekommen());

  // Each row by the arrow keys and Enter: what it sends.
  waehlen(kSpeicherliste);
  const Window liste = box("Speicherliste");
  ASSERT_NE(liste, 0u) << "no memory list";
  anzeige_.taste(liste, "Return");  // the first row has the focus
  EXPECT_EQ(com2_.lesen(5), nachricht(7074000 + kIf));
  anzeige_.taste(liste, "Down");
  anzeige_.taste(liste, "Return");  // 30 MHz: over the limit, the box
  const Window fehler = box("Fehler");
  ASSERT_NE(fehler, 0u) << "no over-limit box";
  EXPECT_TRUE(com2_.nichtsAngekommen());
  anzeige_.taste(fehler, "Return");
  ASSERT_TRUE(verschwunden("Fehler"));
  anzeige_.taste(liste, "Down");
  anzeige_.taste(liste, "Return");  // the dial stored above
  EXPECT_EQ(com2_.lesen(5), k19100000);
  anzeige_.taste(liste, "Escape");
  ASSERT_TRUE(verschwunden("Speicherliste"));

  EXPECT_EQ(dateiLesen(benutzerordner() / "speicher.txt"),
            "7074000; 40m; FT8\n30000000; -; zu hoch\n10100000; 30m; start\n");
  anzeige_.taste(fenster_, "q");
  endetMitNull();
}

// "&Löschen" asks first: Enter keeps the memory ("Nein" is the default),
// "Ja" deletes it.
TEST_F(SpeicherUnterWine, DeleteAsksFirst) {
  dateiSchreiben(benutzerordner() / "speicher.txt", "7074000; 40m; FT8\n14074000; 20m; FT8 20\n");
  ASSERT_NO_FATAL_FAILURE(starten(k19100000));
  waehlen(kSpeicherliste);
  const Window liste = box("Speicherliste");
  ASSERT_NE(liste, 0u) << "no memory list";
  for (const char* antwort : {"Return", "j"}) {
    SCOPED_TRACE(antwort);
    anzeige_.taste(liste, "l", true);
    const Window frage = box("Speicher löschen");
    ASSERT_NE(frage, 0u) << "no question";
    const std::string texte = fenstertexte("Speicher löschen");
    EXPECT_NE(texte.find("Diesen Speicher löschen?\n\n7.074.000 Hz   40 m   FT8\n"), std::string::npos) << texte;
    EXPECT_NE(texte.find("&Ja\n"), std::string::npos) << texte;
    EXPECT_NE(texte.find("&Nein\n"), std::string::npos) << texte;
    anzeige_.taste(frage, antwort);
    ASSERT_TRUE(verschwunden("Speicher löschen"));
  }
  anzeige_.taste(liste, "Escape");
  ASSERT_TRUE(verschwunden("Speicherliste"));
  EXPECT_EQ(dateiLesen(benutzerordner() / "speicher.txt"), "14074000; 20m; FT8 20\n");
  EXPECT_TRUE(com2_.nichtsAngekommen());
  anzeige_.taste(fenster_, "q");
  endetMitNull();
}

// A Gqrx list typed into the open dialog lands in speicher.txt; the report box follows.
TEST_F(SpeicherUnterWine, ImportFromTheOpenDialogAddsTheMemories) {
  dateiSchreiben(ordner_.pfad() / "liste.csv", "Frequency,Name\n14074000,FT8 20\n");
  ASSERT_NO_FATAL_FAILURE(starten(k19100000));
  waehlen(kImportieren);
  const Window wahl = box("Importieren");
  ASSERT_NE(wahl, 0u) << "no open dialog";
  anzeige_.tippen(wahl, "liste.csv");  // the dialog opens in the current folder
  anzeige_.taste(wahl, "Return");
  const fs::path speicher = benutzerordner() / "speicher.txt";
  for (int i = 0; i < 100 && !fs::exists(speicher); ++i) std::this_thread::sleep_for(100ms);
  EXPECT_NE(dateiLesen(speicher).find("14074000; 20m; FT8 20"), std::string::npos);
  const Window bericht = box("Importieren");
  ASSERT_NE(bericht, 0u) << "no report";
  anzeige_.taste(bericht, "Return");
  ASSERT_TRUE(verschwunden("Importieren"));
  EXPECT_TRUE(com2_.nichtsAngekommen());
  anzeige_.taste(fenster_, "q");
  endetMitNull();
}

// A list of thousands of bad lines, or one of a field near a megabyte: the
// report fits on the screen, names the count and the first reasons, and
// Enter closes it.
struct Berichtfall {
  const char* name;
  std::string liste;
  const char* zaehlung;
  friend void PrintTo(const Berichtfall& f, std::ostream* os) { *os << f.name; }
};

class BerichtUnterWine : public SpeicherUnterWine, public ::testing::WithParamInterface<Berichtfall> {};

TEST_P(BerichtUnterWine, TheReportFitsOnTheScreen) {
  dateiSchreiben(ordner_.pfad() / "liste.csv", GetParam().liste);
  ASSERT_NO_FATAL_FAILURE(starten(k19100000));
  waehlen(kImportieren);
  const Window wahl = box("Importieren");
  ASSERT_NE(wahl, 0u) << "no open dialog";
  anzeige_.tippen(wahl, "liste.csv");
  anzeige_.taste(wahl, "Return");
  // The report has the open dialog's title: the window that follows it.
  Window bericht = 0;
  for (int i = 0; i < 300 && bericht == 0; ++i) {
    const Window w = box("Importieren", 0ms);
    if (w != 0 && w != wahl) bericht = w;
    std::this_thread::sleep_for(100ms);
  }
  ASSERT_NE(bericht, 0u) << "no report";
  const Bild bild = anzeige_.bild(bericht);
  std::cout << "report: " << bild.breite << " x " << bild.hoehe << " px\n";
  EXPECT_LE(bild.breite, 800);
  EXPECT_LE(bild.hoehe, 600);
  EXPECT_TRUE(zeigt("Importieren", GetParam().zaehlung));
  EXPECT_TRUE(zeigt("Importieren", "Zeile 2: "));
  anzeige_.taste(bericht, "Return");
  ASSERT_TRUE(verschwunden("Importieren"));
  anzeige_.taste(fenster_, "q");
  endetMitNull();
}

// Files the program starts end their lines as Windows' own text files do,
// with CR LF: the memory file with its comment and the memory stored, and
// vfo.conf with the band-plan line switched on, as quitting writes it.
TEST_F(SpeicherUnterWine, NewFilesEndTheirLinesWithCrLf) {
  ASSERT_NO_FATAL_FAILURE(starten(k19100000));
  waehlen(kSpeichernUnter);
  const Window name = box("Speichern unter");
  ASSERT_NE(name, 0u) << "no name dialog";
  anzeige_.tippen(name, "start");
  anzeige_.taste(name, "Return");
  ASSERT_TRUE(verschwunden("Speichern unter"));
  waehlen(kBandplan);
  EXPECT_TRUE(zeigt(kTitel, "30 m · CW"));
  anzeige_.taste(fenster_, "q");
  endetMitNull();

  const std::string speicher = dateiLesen(benutzerordner() / "speicher.txt");
  EXPECT_TRUE(speicher.starts_with("# vfo memories, one per line: frequency in Hz; band; name; note (may be left out)\r\n"))
      << speicher;
  EXPECT_TRUE(speicher.ends_with("\r\n10100000; 30m; start\r\n")) << speicher;
  std::size_t umbrueche = 0;
  for (std::size_t i = 0; (i = speicher.find('\n', i)) != std::string::npos; ++i) {
    EXPECT_EQ(speicher[i - 1], '\r') << i;
    ++umbrueche;
  }
  EXPECT_EQ(umbrueche, 4u);
  // Quitting keeps the control port's settings beside the line's.
  EXPECT_EQ(dateiLesen(benutzerordner() / "vfo.conf"),
            "[General]\r\nbandplan=true\r\n\r\n[Steuerport]\r\nadresse=127.0.0.1\r\nan=false\r\n"
            "port=4532\r\n");
}

// A NUL in a line that is no memory shows as "\x00" in the note under the
// list; the notes after it are there too.
TEST_F(SpeicherUnterWine, ANulInASkippedLineHidesNoOtherNote) {
  dateiSchreiben(benutzerordner() / "speicher.txt",
                 std::string("70") + '\0' + "74; 40m; a\n7074000; 99m; b\n14074000; 20m; FT8\n");
  ASSERT_NO_FATAL_FAILURE(starten(k19100000));
  waehlen(kSpeicherliste);
  ASSERT_NE(box("Speicherliste"), 0u) << "no memory list";
  EXPECT_TRUE(zeigt("Speicherliste", "Zeile 1: „70\\x0074“"));
  EXPECT_TRUE(zeigt("Speicherliste", "Zeile 2: unbekanntes Band „99m“"));
  anzeige_.taste(box("Speicherliste"), "Escape");
  ASSERT_TRUE(verschwunden("Speicherliste"));
  anzeige_.taste(fenster_, "q");
  endetMitNull();
}

INSTANTIATE_TEST_SUITE_P(
    Listen, BerichtUnterWine,
    ::testing::Values(
        Berichtfall{"ThousandsOfBadLines",
                    [] {
                      std::string liste = "Frequency,Name\n";
                      for (int i = 0; i < 5000; ++i) liste += "x,kaputt\n";
                      return liste;
                    }(),
                    "0 Speicher übernommen, 5000 Zeilen übersprungen"},
        Berichtfall{"AFieldNearAMegabyte", "Frequency,Name\n" + std::string(900 * 1024, 'a') + ",lang\n",
                    "0 Speicher übernommen, 1 Zeile übersprungen"}),
    [](const auto& info) { return std::string(info.param.name); });

// The line from the menu is kept in vfo.conf; from vfo.conf it is there at start.
struct Bandplanfall {
  const char* name;
  bool ausConf;
  friend void PrintTo(const Bandplanfall& f, std::ostream* os) { *os << f.name; }
};

class BandplanUnterWine : public SpeicherUnterWine, public ::testing::WithParamInterface<Bandplanfall> {};

TEST_P(BandplanUnterWine, TheLineShowsTheDialsSegment) {
  if (GetParam().ausConf) dateiSchreiben(benutzerordner() / "vfo.conf", "bandplan=true\n");
  ASSERT_NO_FATAL_FAILURE(starten(k19100000));
  if (!GetParam().ausConf) {
    EXPECT_EQ(fenstertexte(kTitel).find(" · "), std::string::npos);  // off, no line
    waehlen(kBandplan);
  }
  EXPECT_TRUE(zeigt(kTitel, "30 m · CW"));
  // The line follows the dial.
  ASSERT_NO_FATAL_FAILURE(frequenzEingeben("7074000"));
  EXPECT_EQ(com2_.lesen(5), nachricht(7074000 + kIf));
  EXPECT_TRUE(zeigt(kTitel, "40 m · alle Betriebsarten"));
  anzeige_.taste(fenster_, "q");
  endetMitNull();
  EXPECT_NE(dateiLesen(benutzerordner() / "vfo.conf").find("bandplan=true"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Wege, BandplanUnterWine,
                         ::testing::Values(Bandplanfall{"Menue", false}, Bandplanfall{"VfoConf", true}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
