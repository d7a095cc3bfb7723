// SPDX-License-Identifier: GPL-3.0-or-later
// The real vfo.exe under Wine on the run's Xvfb, with COM2 leading to a
// pseudo-terminal of the test: the tuning messages that arrive there for keys
// and entries typed into its window, and what quitting and closing leave in
// vfo.cfg.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "../settings/testordner.h"
#include "fenster_unter_wine.h"
#include "tests/gemeinsam/beispiel.h"
#include "wine_lauf.h"

namespace {

using namespace std::chrono_literals;

// Tuning messages with the built-in defaults (100 MHz clock, IF 9 MHz added
// on 30 m): the VFO frequency in the name.
const Bytes k19100100 = {0x09, 0x71, 0xE5, 0x30, 0x50};
const Bytes k19200000 = {0x79, 0xE9, 0x26, 0x31, 0x50};
const Bytes k16074000 = {0xB3, 0x41, 0x26, 0x29, 0x50};

// vfo.cfg as quitting writes it after a start without one, for the dial
// frequency and step index given.
std::string gespeichert(const std::string& startfrequenz, int schritt) {
  std::string text = kBeispielCfg;
  text.replace(text.find("=14000000"), 9, "=" + startfrequenz);
  text.replace(text.find("Schrittweite     =3"), 19, "Schrittweite     =" + std::to_string(schritt));
  return text;
}

TEST_F(FensterUnterWine, KeysAndEntriesTuneAndQuitSaves) {
  ASSERT_NO_FATAL_FAILURE(starten(k19100000));

  anzeige_.taste(fenster_, "F3");
  EXPECT_EQ(com2_.lesen(5), k19100100);
  anzeige_.taste(fenster_, "F4");
  EXPECT_EQ(com2_.lesen(5), k19100000);
  // Accelerator letters: the buttons claim them with or without Alt; Alt+D
  // runs Down rather than opening "Datei".
  anzeige_.taste(fenster_, "u");
  EXPECT_EQ(com2_.lesen(5), k19100100);
  anzeige_.taste(fenster_, "d", true);
  EXPECT_EQ(com2_.lesen(5), k19100000);

  ASSERT_NO_FATAL_FAILURE(frequenzEingeben("7074000"));
  EXPECT_EQ(com2_.lesen(5), k16074000);

  // Over the limit: the box, and nothing on the line.
  ASSERT_NO_FATAL_FAILURE(frequenzEingeben("40000000"));
  const Window grenze = box("Fehler");
  ASSERT_NE(grenze, 0u) << "no over-limit box";
  EXPECT_TRUE(com2_.nichtsAngekommen());
  anzeige_.taste(grenze, "Return");

  // Not a number: the error display, and nothing on the line.
  ASSERT_NO_FATAL_FAILURE(frequenzEingeben("abc"));
  const Window fehler = box("Vfo");
  ASSERT_NE(fehler, 0u) << "no error box";
  EXPECT_TRUE(com2_.nichtsAngekommen());
  anzeige_.taste(fehler, "Return");

  anzeige_.taste(fenster_, "q");
  endetMitNull();
  EXPECT_EQ(dateiLesen(ordner_.cfg()), gespeichert("40000000", 3));
  EXPECT_EQ(eintraege(ordner_.pfad()), std::vector<std::string>{"vfo.cfg"});
}

// F7 chooses the 100 kHz step from the menu (sent twice), Alt+F4 is the
// menu's quit and saves. With Shift or Ctrl held F3 is no shortcut: the
// next message is F4's, back on the start frequency.
TEST_F(FensterUnterWine, StepShortcutAndAltF4) {
  ASSERT_NO_FATAL_FAILURE(starten(k19100000));
  anzeige_.taste(fenster_, "F7");
  EXPECT_EQ(com2_.lesen(10), (Bytes{0x42, 0x60, 0xE5, 0x30, 0x50, 0x42, 0x60, 0xE5, 0x30, 0x50}));
  anzeige_.taste(fenster_, "F3");
  EXPECT_EQ(com2_.lesen(5), k19200000);
  anzeige_.tasteMit(fenster_, "F3", "Shift_L");
  anzeige_.tasteMit(fenster_, "F3", "Control_L");
  anzeige_.taste(fenster_, "F4");
  EXPECT_EQ(com2_.lesen(5), k19100000);
  anzeige_.taste(fenster_, "F4", true);
  endetMitNull();
  EXPECT_EQ(dateiLesen(ordner_.cfg()), gespeichert("10100000", 0));
}

// The close box ends the program and saves nothing: neither a new file nor
// over an old one.
TEST_F(FensterUnterWine, CloseBoxSavesNothing) {
  const std::string alt = gespeichert("14000000", 3);
  dateiSchreiben(ordner_.cfg(), alt);
  // On 30 m with the mask 15 the IF is added: 23 MHz.
  ASSERT_NO_FATAL_FAILURE(starten({0xAE, 0x47, 0xE1, 0x3A, 0x50}));
  anzeige_.taste(fenster_, "F3");
  EXPECT_EQ(com2_.lesen(5).size(), 5u);
  anzeige_.schliessen(fenster_);
  endetMitNull();
  EXPECT_EQ(dateiLesen(ordner_.cfg()), alt);
  EXPECT_EQ(eintraege(ordner_.pfad()), std::vector<std::string>{"vfo.cfg"});
}

// A vfo.cfg that is a link, as Wine shows a host link: quitting saves
// through a link to a file, which stays a link, as the Linux program does. A
// link to a file that is not there is not followed to create it: the error
// box, the window stays, and the close box leaves the link as it was.
TEST_F(FensterUnterWine, QuitSavesThroughALinkButCreatesNoFileForALinkToNothing) {
  namespace fs = std::filesystem;
  const fs::path echt = ordner_.pfad() / "echt";
  fs::create_directory(echt);
  const std::string alt = gespeichert("14000000", 3);
  for (const bool zielDa : {true, false}) {
    SCOPED_TRACE(zielDa ? "link to a file" : "link to nothing");
    fs::remove(echt / "ziel.cfg");
    fs::remove(ordner_.cfg());
    if (zielDa) dateiSchreiben(echt / "ziel.cfg", alt);
    fs::create_symlink("echt/ziel.cfg", ordner_.cfg());
    // With the file: 23 MHz, on 30 m with the mask 15 the IF is added.
    ASSERT_NO_FATAL_FAILURE(starten(zielDa ? Bytes{0xAE, 0x47, 0xE1, 0x3A, 0x50} : k19100000));
    if (zielDa) {
      anzeige_.taste(fenster_, "F3");
      EXPECT_EQ(com2_.lesen(5).size(), 5u);
    }
    anzeige_.taste(fenster_, "q");
    if (zielDa) {
      endetMitNull();
      EXPECT_EQ(dateiLesen(echt / "ziel.cfg"), gespeichert("14000100", 3));
    } else {
      const Window fehler = box("Vfo");
      ASSERT_NE(fehler, 0u) << "no error box";
      anzeige_.taste(fehler, "Return");
      EXPECT_FALSE(vfo_->ende(500ms).has_value());
      anzeige_.schliessen(fenster_);
      endetMitNull();
    }
    EXPECT_TRUE(fs::is_symlink(ordner_.cfg()));
    EXPECT_EQ(eintraege(ordner_.pfad()), (std::vector<std::string>{"echt", "vfo.cfg"}));
    EXPECT_EQ(eintraege(echt), zielDa ? std::vector<std::string>{"ziel.cfg"}
                                      : std::vector<std::string>{});
  }
}

}  // namespace
