// SPDX-License-Identifier: GPL-3.0-or-later
// The real vfo.exe's "Extras", wheel and port lamp under Wine, driven by keys
// and the pointer as a user would: the menu by Alt+X, the reference clock
// calibrated, English at once and kept in vfo.conf for the next start, the
// digit under the pointer turned and marked, and the lamp's colour.

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "../settings/testordner.h"
#include "fenster/beschreibung.h"
#include "fenster_unter_wine.h"
#include "tuning/abstimmwort.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// The entries of "E&xtras", top to bottom, separators skipped.
enum Eintrag { kSteuerport, kGeraet, kPortSofort, kKalibrieren, kGenerator, kDeutsch, kEnglisch, kUeber };

// A first start without vfo.cfg: dial 10100000 on 30 m, IF 9 MHz added.
constexpr std::int32_t kIf = 9000000;

Bytes nachricht(std::int32_t vfo, std::int32_t takt = 100000000) {
  const auto n = abstimmnachricht(abstimmwort(vfo, takt));
  return Bytes(n.begin(), n.end());
}

// Where the window puts the dial in its X window, which starts with the
// menu bar (no frame without a window manager): the "Frequenz" group at
// (40, 16) of the client area, the dial text at (40, 24) in it, its first
// digit 1 some 18 pixels wide. The menu bar is 18 to 30 pixels high, so one
// height hits the digits whatever its size.
constexpr int kZeile = 82;
constexpr int kErsteZiffer = 40 + 40 + 8;
constexpr int kGruppeRechts = 40 + 353 - 12;  // right in the group, beyond " Hz"

// The pixels of a part of the window (x0 <= x < x1, y0 <= y < y1) that pass a test.
int zaehlen(const Bild& b, int x0, int y0, int x1, int y1,
            const std::function<bool(std::uint32_t)>& passt) {
  int n = 0;
  for (int y = y0; y < std::min(y1, b.hoehe); ++y) {
    for (int x = x0; x < std::min(x1, b.breite); ++x) n += passt(b.punkt(x, y));
  }
  return n;
}

// The mark is a tint of the selection colour, blue in every scheme Wine has,
// on grey; the dial is black on grey.
bool blaeulich(std::uint32_t p) {
  const int r = static_cast<int>(p >> 16 & 0xFF);
  const int b = static_cast<int>(p & 0xFF);
  return b > r + 16;
}

class ExtrasUnterWine : public FensterUnterWine {
 protected:
  // vfo.conf lies in the prefix, which all the tests share.
  void SetUp() override {
    FensterUnterWine::SetUp();
    fs::remove(conf());
  }
  void TearDown() override { fs::remove(conf()); }

  static fs::path conf() {
    return fs::path(laufwerkC()) / "users" / ::getpwuid(::getuid())->pw_name / "AppData" /
           "Roaming" / "vfo" / "vfo.conf";
  }

  // Alt+X, then the entry by the arrow keys, as a user at the keyboard;
  // the open menu keeps the focus.
  void waehlen(Eintrag eintrag) {
    anzeige_.taste(fenster_, "x", true);
    for (int i = 0; i < eintrag; ++i) anzeige_.taste("Down");
    anzeige_.taste("Return");
  }

  // Waits a few seconds for the box's end.
  bool geschlossen(const std::string& titel) {
    for (int i = 0; i < 50; ++i) {
      if (box(titel, 0ms) == 0) return true;
      std::this_thread::sleep_for(100ms);
    }
    return false;
  }

  // The IF entry by its accelerator letter, which the IF button's caption
  // carries: "&ZF = ..." in German, "&IF = ..." in English. Gives the title
  // of the dialog that opened; none for a letter no caption claims. Escape
  // keeps the IF, and the dial's message goes out again.
  std::string zfMitBuchstabe(const std::string& buchstabe) {
    anzeige_.taste(fenster_, buchstabe);
    for (const std::string titel : {"Zwischenfrequenz", "Intermediate frequency"}) {
      if (const Window w = box(titel, 1500ms)) {
        anzeige_.taste(w, "Escape");
        EXPECT_TRUE(geschlossen(titel));
        EXPECT_EQ(com2_.lesen(5), k19100000);
        return titel;
      }
    }
    return {};
  }
};

TEST_F(ExtrasUnterWine, CalibrationFromTheMenuSendsTheNewWordAndQuitKeepsIt) {
  ASSERT_NO_FATAL_FAILURE(starten(k19100000));
  // The counter reads 19100573 Hz where 19100000 is asked for: 30 ppm.
  waehlen(kKalibrieren);
  Window dialog = box("Referenztakt kalibrieren");
  ASSERT_NE(dialog, 0u) << "no calibration dialog";
  anzeige_.tippen(dialog, "19100573");
  anzeige_.taste(dialog, "Return");
  EXPECT_EQ(com2_.lesen(5), nachricht(19100000, 100003000));

  // Cancel changes nothing, and neither does a refused value with Enter.
  waehlen(kKalibrieren);
  dialog = box("Referenztakt kalibrieren");
  ASSERT_NE(dialog, 0u);
  anzeige_.tippen(dialog, "19200000");  // 5000 ppm: refused
  anzeige_.taste(dialog, "Return");
  anzeige_.taste(dialog, "Escape");
  EXPECT_TRUE(geschlossen("Referenztakt kalibrieren"));
  EXPECT_TRUE(com2_.nichtsAngekommen());

  anzeige_.taste(fenster_, "q");
  endetMitNull();
  EXPECT_NE(dateiLesen(ordner_.cfg()).find("\r\nTaktfrequenz     =100003000\r\n"), std::string::npos);
  EXPECT_FALSE(fs::exists(conf()));  // nothing chosen that vfo.conf keeps
}

// "Generator ...": an AD9850 picked from the chooser tunes with its 125 MHz
// from the next message on; a value the settings file would not read is
// refused with its reason and changes nothing; quit keeps the clock.
TEST_F(ExtrasUnterWine, GeneratorClockFromTheChooserSendsTheNewWordAndARefusalSaysWhy) {
  ASSERT_NO_FATAL_FAILURE(starten(k19100000));
  waehlen(kGenerator);
  Window dialog = box("Generator");
  ASSERT_NE(dialog, 0u) << "no generator dialog";
  anzeige_.taste(dialog, "b", true);  // "&Baustein:", at "Si5351A (100 MHz)"
  anzeige_.taste(dialog, "Up");
  anzeige_.taste(dialog, "Up");       // "AD9850 (125 MHz)"
  anzeige_.taste(dialog, "Return");
  EXPECT_EQ(com2_.lesen(5), nachricht(19100000, 125000000));

  waehlen(kGenerator);
  dialog = box("Generator");
  ASSERT_NE(dialog, 0u);
  anzeige_.taste(dialog, "r", true);  // "&Referenztakt (Hz):", its digits selected
  anzeige_.tippen(dialog, "180.000.000");
  anzeige_.taste(dialog, "Return");   // refused: the dialog stays and says why
  EXPECT_TRUE(zeigt("Generator", "Referenztakt: \"180.000.000\" ist keine ganze Zahl"));
  anzeige_.taste(dialog, "Escape");
  EXPECT_TRUE(geschlossen("Generator"));
  EXPECT_TRUE(com2_.nichtsAngekommen());

  anzeige_.taste(fenster_, "q");
  endetMitNull();
  const std::string cfg = dateiLesen(ordner_.cfg());
  EXPECT_NE(cfg.find("\r\nTaktfrequenz     =125000000\r\n"), std::string::npos);
  EXPECT_EQ(cfg.size(), 488u);
}

TEST_F(ExtrasUnterWine, EnglishAtOnceAndAtTheNextStartGermanBackTheSameWay) {
  ASSERT_NO_FATAL_FAILURE(starten(k19100000));
  EXPECT_EQ(zfMitBuchstabe("i"), "");
  waehlen(kEnglisch);
  // The captions change at once: the IF button's letter is now I.
  EXPECT_EQ(zfMitBuchstabe("i"), "Intermediate frequency");
  EXPECT_EQ(zfMitBuchstabe("z"), "");
  // English groups every number with ",".
  EXPECT_TRUE(zeigt(kTitel, "10,100,000 Hz\n"));
  EXPECT_TRUE(zeigt(kTitel, "VFO = 19,100,000 Hz\n"));
  EXPECT_TRUE(zeigt(kTitel, "&IF = 9,000,000 Hz\n"));
  EXPECT_EQ(anzeige_.titel(fenster_), kTitel);  // the title stays
  waehlen(kUeber);
  const Window ueber = box("About vfo");
  ASSERT_NE(ueber, 0u) << "no About box in English";
  anzeige_.taste(ueber, "Return");
  // A new vfo.conf ends its lines as Windows' text files do.
  EXPECT_EQ(dateiLesen(conf()),
            "[General]\r\nsprache=en\r\n\r\n[Steuerport]\r\nadresse=127.0.0.1\r\nan=false\r\n"
            "port=4532\r\n");
  EXPECT_TRUE(com2_.nichtsAngekommen());
  anzeige_.taste(fenster_, "q");  // "&Quit"
  endetMitNull();

  ASSERT_NO_FATAL_FAILURE(starten(k19100000));
  EXPECT_EQ(zfMitBuchstabe("i"), "Intermediate frequency");
  EXPECT_TRUE(zeigt(kTitel, "10,100,000 Hz\n"));
  EXPECT_TRUE(zeigt(kTitel, "VFO = 19,100,000 Hz\n"));
  waehlen(kDeutsch);
  EXPECT_EQ(zfMitBuchstabe("z"), "Zwischenfrequenz");
  EXPECT_TRUE(zeigt(kTitel, "10.100.000 Hz\n"));
  EXPECT_TRUE(zeigt(kTitel, "VFO = 19.100.000 Hz\n"));
  EXPECT_TRUE(zeigt(kTitel, "&ZF = 9.000.000 Hz\n"));
  EXPECT_NE(dateiLesen(conf()).find("sprache=de\r\n"), std::string::npos);
  anzeige_.taste(fenster_, "q");
  endetMitNull();
}

// A vfo.conf that cannot be read is said where the Linux program writes to
// standard error: on standard error, where the caller gave one, and in a
// box beside the window. The defaults hold, the window tunes once the box
// is closed, and the file is left as it is.
TEST_F(ExtrasUnterWine, AnUnreadableVfoConfIsSaidInABoxBesideTheWindow) {
  fs::create_directories(conf());  // a folder in the file's place
  const fs::path fehler = ordner_.pfad() / "stderr.txt";
  vfo_ = std::make_unique<WineProgramm>(std::vector<std::string>{VFO_WINDOWS_PROGRAMM},
                                        ordner_.pfad().string(), std::vector<std::string>{},
                                        fehler.string());
  ASSERT_EQ(com2_.lesen(5, 60s), k19100000);
  ASSERT_NO_FATAL_FAILURE(fensterAbwarten());
  const Window bericht = box("Vfo");
  ASSERT_NE(bericht, 0u) << "no box for the unreadable vfo.conf";
  EXPECT_TRUE(zeigt("Vfo", "vfo.conf nicht gelesen ("));
  EXPECT_NE(dateiLesen(fehler).find("vfo.conf nicht gelesen ("), std::string::npos)
      << dateiLesen(fehler);
  anzeige_.taste(bericht, "Return");
  EXPECT_TRUE(geschlossen("Vfo"));
  anzeige_.taste(fenster_, "F3");  // "&Up"
  const Bytes hoch = com2_.lesen(5);
  EXPECT_EQ(hoch.size(), 5u);
  EXPECT_NE(hoch, k19100000);
  anzeige_.taste(fenster_, "q");
  endetMitNull();
  EXPECT_TRUE(fs::is_directory(conf()));
  fs::remove(conf());
}

TEST_F(ExtrasUnterWine, WheelTurnsTheDigitUnderThePointerAndMarksItElsewhereOneStep) {
  ASSERT_NO_FATAL_FAILURE(starten(k19100000));
  // The pixels of the mark, once the window has painted what the pointer did.
  const auto markiert = [&](bool erwartet) {
    int n = 0;
    for (int i = 0; i < 30; ++i) {
      n = zaehlen(anzeige_.bild(fenster_), 40, 40, 420, 140, blaeulich);
      if ((n > 0) == erwartet) break;
      std::this_thread::sleep_for(100ms);
    }
    return n;
  };
  anzeige_.zeigen(fenster_, 600, 500);  // on the picture
  EXPECT_EQ(markiert(false), 0);
  anzeige_.zeigen(fenster_, kErsteZiffer, kZeile);
  EXPECT_GT(markiert(true), 50) << "no mark under the pointer";

  anzeige_.rad(fenster_, kErsteZiffer, kZeile, 1);  // the ten-megahertz digit
  EXPECT_EQ(com2_.lesen(5), nachricht(20100000 + kIf));
  anzeige_.rad(fenster_, kGruppeRechts, kZeile, -2);  // two steps of 100 Hz down
  Bytes zwei = nachricht(20099900 + kIf);
  const Bytes zweite = nachricht(20099800 + kIf);
  zwei.insert(zwei.end(), zweite.begin(), zweite.end());
  EXPECT_EQ(com2_.lesen(10), zwei);
  EXPECT_EQ(markiert(false), 0) << "a mark with no digit under the pointer";
  anzeige_.rad(fenster_, kErsteZiffer, kZeile, -1);
  EXPECT_EQ(com2_.lesen(5), nachricht(10099800 + kIf));
  EXPECT_TRUE(com2_.nichtsAngekommen());
}

// The lamp beside the Port caption, below the dial and left of the picture,
// where nothing else has these colours.
TEST_F(ExtrasUnterWine, PortLampGreenForAnOpenPortARedRingForOneThatDoesNotOpen) {
  const auto farbe = [&](std::uint32_t rgb) {
    return zaehlen(anzeige_.bild(fenster_), 0, 420, 420, 600, [rgb](std::uint32_t p) { return p == rgb; });
  };
  const auto rgb = [](Farbe f) { return std::uint32_t{f.rot} << 16 | std::uint32_t{f.gruen} << 8 | f.blau; };
  const std::uint32_t kGruen = rgb(kLampeOffen);
  const std::uint32_t kRot = rgb(kLampeZu);
  // The first paint may come after the window is mapped.
  const auto warten = [&](std::uint32_t rgb) {
    for (int i = 0; i < 50 && farbe(rgb) == 0; ++i) std::this_thread::sleep_for(100ms);
  };

  ASSERT_NO_FATAL_FAILURE(starten(k19100000));
  warten(kGruen);
  EXPECT_GT(farbe(kGruen), 10);
  EXPECT_EQ(farbe(kRot), 0);
  anzeige_.taste(fenster_, "q");
  endetMitNull();

  // A folder is no device. (Behind a link to nothing Wine would open a device
  // of its own for the registered port.)
  const fs::path keinGeraet = ordner_.pfad() / "kein-geraet";
  fs::create_directory(keinGeraet);
  comVerweisen(2, keinGeraet.string());
  programmStarten();
  ASSERT_NO_FATAL_FAILURE(fensterAbwarten());
  warten(kRot);
  EXPECT_GT(farbe(kRot), 10);
  EXPECT_EQ(farbe(kGruen), 0);
}

}  // namespace
