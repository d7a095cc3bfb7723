// SPDX-License-Identifier: GPL-3.0-or-later
// The "S&peicher" menu of the real program, driven by keys under an X
// server: a memory recalled from the list with Enter reaches the pty as its
// message, one over the limit sends nothing, and the dial stored under a
// name lands in speicher.txt.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "programm_test.h"
#include "tuning/abstimmwort.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using namespace std::chrono_literals;

// The entries of "S&peicher", top to bottom.
enum Eintrag { kSpeichernUnter, kSpeicherliste, kImportieren, kBandplan };

constexpr std::int32_t kTakt = 100000000;

Bytes nachricht(std::int32_t vfo) {
  const auto n = abstimmnachricht(abstimmwort(vfo, kTakt));
  return Bytes(n.begin(), n.end());
}

std::string text(const std::filesystem::path& datei) {
  const Bytes b = dateiInhalt(datei);
  return {b.begin(), b.end()};
}

class Speicher : public ProgrammTest {
 protected:
  Speicher() {
    std::filesystem::create_directories(speicher().parent_path());
    // A first start without vfo.cfg adds the IF of 9 MHz on 40 m and 30 m.
    dateiSchreiben(speicher(), "7074000; 40m; FT8\n30000000; -; zu hoch\n");
  }
  std::filesystem::path speicher() const { return konfiguration.pfad() / "vfo" / "speicher.txt"; }
  // Whether the program's window of that title has gone within 10 s: a key
  // for the window below it must wait for that, or a busy machine gives it
  // to a window still blocked.
  bool verschwunden(pid_t pid, const std::string& titel) {
    for (int i = 0; i < 100; ++i) {
      if (x.fenster(pid, titel, 0ms) == 0) return true;
      std::this_thread::sleep_for(100ms);
    }
    return false;
  }
  // Alt+P, then the entry by the arrow keys, as a user at the keyboard.
  void waehlen(Window w, Eintrag eintrag) {
    x.taste(w, "p", true);
    for (int i = 0; i < eintrag; ++i) x.taste(w, "Down");
    x.taste(w, "Return");
  }

  TempOrdner konfiguration;
};

TEST_F(Speicher, RecallByKeyboardSendsTheMemoryAndOverTheLimitNothing) {
  auto o = optionen();
  o.konfiguration = konfiguration.pfad();
  VfoLauf vfo(ports, o);
  ASSERT_EQ(ports[1].lesen(5), nachricht(10100000 + 9000000));
  const Window w = x.fenster(vfo.pid(), kTitel);
  ASSERT_NE(w, 0u);

  waehlen(w, kSpeicherliste);
  const Window liste = x.fenster(vfo.pid(), "Speicherliste");
  ASSERT_NE(liste, 0u);
  x.taste(liste, "Return");  // the first row has the focus
  EXPECT_EQ(ports[1].lesen(5), nachricht(7074000 + 9000000));
  x.taste(liste, "Down");
  x.taste(liste, "Return");  // 30 MHz: over the limit, the box
  const Window box = x.fenster(vfo.pid(), "Fehler");
  ASSERT_NE(box, 0u);
  EXPECT_TRUE(ports[1].alles(500ms).empty());
  // Without a window manager nothing gives the focus back: each key goes to
  // its window.
  x.taste(box, "Return");  // OK
  ASSERT_TRUE(verschwunden(vfo.pid(), "Fehler"));
  x.taste(liste, "Escape");
  ASSERT_TRUE(verschwunden(vfo.pid(), "Speicherliste"));

  // The dial (30 MHz now) stored under a name typed in the entry dialog.
  waehlen(w, kSpeichernUnter);
  const Window name = x.fenster(vfo.pid(), "Speichern unter");
  ASSERT_NE(name, 0u);
  for (const char* taste : {"h", "o", "c", "h", "Return"}) x.taste(name, taste);
  for (int i = 0; i < 100 && text(speicher()).find("; hoch\n") == std::string::npos; ++i) {
    std::this_thread::sleep_for(50ms);
  }
  EXPECT_EQ(text(speicher()), "7074000; 40m; FT8\n30000000; -; zu hoch\n30000000; 40m; hoch\n");
  EXPECT_TRUE(ports[1].alles(300ms).empty());
  vfo.toeten();
}

// A file of 100,000 lines that are no memories (200 kB, well under the
// file's bound) opens as fast as a short one: the list shows, and its one
// memory is recalled.
TEST_F(Speicher, AFileOfManyBadLinesOpensAtOnce) {
  std::string zeilen;
  for (int i = 0; i < 100000; ++i) zeilen += "x\n";
  dateiSchreiben(speicher(), zeilen + "7074000; 40m; FT8\n");
  auto o = optionen();
  o.konfiguration = konfiguration.pfad();
  VfoLauf vfo(ports, o);
  ASSERT_EQ(ports[1].lesen(5), nachricht(10100000 + 9000000));
  const Window w = x.fenster(vfo.pid(), kTitel);
  ASSERT_NE(w, 0u);
  waehlen(w, kSpeicherliste);
  const Window liste = x.fenster(vfo.pid(), "Speicherliste");
  ASSERT_NE(liste, 0u);
  x.taste(liste, "Return");
  EXPECT_EQ(ports[1].lesen(5), nachricht(7074000 + 9000000));
  x.taste(liste, "Escape");
  ASSERT_TRUE(verschwunden(vfo.pid(), "Speicherliste"));
  x.taste(w, "q");
  EXPECT_EQ(vfo.ende(), 0);
}

}  // namespace
