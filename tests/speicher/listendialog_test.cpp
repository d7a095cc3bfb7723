// SPDX-License-Identifier: GPL-3.0-or-later
// The memory list's rules on a real file, as both windows follow them: the
// file read again after every command, the selection kept on its row or the
// last one, the buttons only with rows, the skipped lines on one note; and
// "Speichern unter" storing nothing for an empty name.
#include "speicher/listendialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "speicher/speicherbedienung.h"
#include "speicher/speicherdatei.h"
#include "tests/gemeinsam/beispiel.h"
#include "tests/settings/testordner.h"
#include "texte/fehler.h"
#include "tuning/abstimmung.h"

namespace {

class KeinPort : public Bytesenke {
 public:
  void senden(const Abstimmnachricht&) override {}
};

class Speicherlistendialog : public ::testing::Test {
 protected:
  void anlegen(const std::string& zeilen) const { dateiSchreiben(datei, zeilen); }

  Testordner ordner;
  const std::filesystem::path datei = ordner.pfad() / "speicher.txt";
  StillesFenster fenster;
  KeinPort port;
  Abstimmung abstimmung{fenster, port};
  Speicherbedienung speicher{abstimmung, datei.string()};
  std::vector<int> abgerufen;
  SpeicherlistenModell modell{speicher, [this](int zeile) { abgerufen.push_back(zeile); }};
};

TEST_F(Speicherlistendialog, ShowsRowsAndSkippedLinesAndRecallsTheSelectedRow) {
  anlegen("7074000; 40m; FT8\nkaputt\n14074000; 20m; FT8 20; tags\nauch kaputt\n");
  modell.lesen();
  EXPECT_EQ(modell.zeilen(),
            (std::vector<std::string>{"7.074.000 Hz   40 m   FT8", "14.074.000 Hz   20 m   FT8 20 (tags)"}));
  const std::string& h = modell.hinweise();  // one note, a line for each
  EXPECT_EQ(std::count(h.begin(), h.end(), '\n'), 1) << h;
  EXPECT_LT(h.find("Zeile 2: "), h.find('\n')) << h;
  EXPECT_GT(h.find("Zeile 4: "), h.find('\n')) << h;
  EXPECT_EQ(modell.auswahl(), 0);
  EXPECT_TRUE(modell.knoepfeFrei());

  modell.zeileWaehlen(1);
  modell.abrufen();
  modell.zeileWaehlen(5);  // no such row: the selection stays
  modell.abrufen();
  EXPECT_EQ(abgerufen, (std::vector<int>{1, 1}));
}

TEST_F(Speicherlistendialog, AnEmptyListOffersNothing) {
  modell.lesen();  // no file yet
  EXPECT_TRUE(modell.zeilen().empty());
  EXPECT_TRUE(modell.hinweise().empty());
  EXPECT_EQ(modell.auswahl(), -1);
  EXPECT_FALSE(modell.knoepfeFrei());
  modell.abrufen();
  modell.umbenennen([](const std::string&) -> std::string { ADD_FAILURE() << "asked for a name"; return "x"; });
  modell.loeschen([](const Meldung&) { ADD_FAILURE() << "asked to delete"; return true; });
  EXPECT_TRUE(abgerufen.empty());
}

// The question names the memory; "Nein" keeps it, "Ja" deletes it, and each
// answer shows what the file holds now, also what another program wrote to
// it meanwhile. Deleting the last row selects the new last one.
TEST_F(Speicherlistendialog, DeleteAsksThenReadsAgainAndKeepsTheSelectionInTheList) {
  anlegen("7074000; 40m; FT8\n14074000; 20m; FT8 20\n");
  modell.lesen();
  modell.zeileWaehlen(1);
  anlegen("7074000; 40m; FT8\n14074000; 20m; FT8 20\n3573000; 80m; von draussen\n");
  std::vector<std::string> fragen;
  modell.loeschen([&](const Meldung& frage) {
    fragen.push_back(frage.in(Sprache::deutsch));
    return false;
  });
  EXPECT_EQ(fragen, std::vector<std::string>{"Diesen Speicher löschen?\n\n14.074.000 Hz   20 m   FT8 20"});
  ASSERT_EQ(modell.zeilen().size(), 3u);
  EXPECT_EQ(modell.auswahl(), 1);

  modell.zeileWaehlen(2);
  modell.loeschen([](const Meldung&) { return true; });
  EXPECT_EQ(modell.zeilen().size(), 2u);
  EXPECT_EQ(modell.auswahl(), 1);
  EXPECT_EQ(dateiLesen(datei), "7074000; 40m; FT8\n14074000; 20m; FT8 20\n");
}

// The rename offers the old name; a name the file cannot keep raises for the
// window's error box, after the list is read again.
TEST_F(Speicherlistendialog, RenameOffersTheOldNameAndReadsAgainAfterAFailure) {
  anlegen("7074000; 40m; FT8\n14074000; 20m; FT8 20\n");
  modell.lesen();
  modell.zeileWaehlen(1);
  std::string angeboten;
  modell.umbenennen([&](const std::string& alt) {
    angeboten = alt;
    return "zwanzig";
  });
  EXPECT_EQ(angeboten, "FT8 20");
  EXPECT_EQ(modell.zeilen()[1], "14.074.000 Hz   20 m   zwanzig");

  anlegen("7074000; 40m; FT8\n");  // shortened meanwhile
  EXPECT_THROW(modell.umbenennen([](const std::string&) { return std::string(); }), Fehler);
  EXPECT_EQ(modell.zeilen(), std::vector<std::string>{"7.074.000 Hz   40 m   FT8"});
  EXPECT_EQ(modell.auswahl(), 0);
}

TEST_F(Speicherlistendialog, StoringUnderAnEmptyNameStoresNothing) {
  beispielZustand(abstimmung.zustand());
  abstimmung.skalaSetzen(7074000);
  speicher.speichernUnter("");
  speicher.laden();
  EXPECT_TRUE(speicher.plaetze().empty());
  EXPECT_FALSE(std::filesystem::exists(datei));
  speicher.speichernUnter("FT8");
  speicher.laden();
  EXPECT_EQ(speicher.plaetze().size(), 1u);
}

}  // namespace
