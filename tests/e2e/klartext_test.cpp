// SPDX-License-Identifier: GPL-3.0-or-later
// Words from outside the program shown in its window as they are: a memory
// note, a band-plan label, a device named on the command line, a stored
// control port, each written as "<img src=f>" with f a FIFO in the folder
// the program starts from. Read as HTML, the window would open the FIFO and
// wait for a writer forever; as plain text it stays at the operator's hand.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "fenster/beschreibung.h"
#include "programm_test.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr const char* kBild = "<img src=f>";

class Klartext : public ProgrammTest {
 protected:
  fs::path vfoOrdner() const { return konfiguration.pfad() / "vfo"; }
  // Whether the program's window of that title has gone within 10 s.
  bool verschwunden(pid_t pid, const std::string& titel) {
    for (int i = 0; i < 100; ++i) {
      if (x.fenster(pid, titel, 0ms) == 0) return true;
      std::this_thread::sleep_for(100ms);
    }
    return false;
  }
  // The middle of the port lamp, found by its red ring.
  std::pair<int, int> lampe(Window w) {
    const Bild b = x.bild(w);
    const std::uint32_t rot = (kLampeZu.rot << 16) | (kLampeZu.gruen << 8) | kLampeZu.blau;
    int links = b.breite, rechts = -1, oben = 0;
    for (int y = 0; y < b.hoehe && rechts < 0; ++y) {
      for (int px = 0; px < b.breite; ++px) {
        if (b.punkt(px, y) == rot) {
          links = std::min(links, px);
          rechts = std::max(rechts, px);
          oben = y;
        }
      }
    }
    return {(links + rechts) / 2, oben + kLampenSeite / 2};
  }

  TempOrdner konfiguration;
};

struct Fall {
  const char* name;
  std::function<void(const fs::path& vfoOrdner)> dateien;
  std::vector<std::string> argumente;
  // What the operator does to see the words; returns false when the window
  // never showed them.
  std::function<bool(pid_t, Window)> zeigen;
};

TEST_F(Klartext, OutsideWordsNeverLoadWhatTheyName) {
  const Fall faelle[] = {
      {"MemoryNoteAndSkippedLine",
       [](const fs::path& o) {
         dateiSchreiben(o / "speicher.txt", std::string("14074000; 20m; FT8; ") + kBild + "\n7074000; " + kBild +
                                                 "; FT8\n");
       },
       {},
       [this](pid_t pid, Window w) {
         x.taste(w, "p", true);
         x.taste(w, "Down");
         x.taste(w, "Return");
         const Window liste = x.fenster(pid, "Speicherliste");
         if (liste == 0) return false;
         x.taste(liste, "Escape");
         return verschwunden(pid, "Speicherliste");
       }},
      {"BandPlanLabel",
       [](const fs::path& o) {
         dateiSchreiben(o / "vfo.conf", "bandplan=true\n");
         dateiSchreiben(o / "bandplan.txt", std::string("10100000; 10150000; ") + kBild + "; cw\n");
       },
       {},
       [](pid_t, Window) { return true; }},
      {"DeviceInTheLampsTooltip",
       [](const fs::path&) {},
       {std::string("--com=2=") + kBild},
       [this](pid_t, Window w) {
         x.taste(w, "Shift_L");  // the window active, as tooltips need
         const auto [px, py] = lampe(w);
         x.zeigen(w, px, py);
         std::this_thread::sleep_for(2s);  // Qt's tooltip comes after 0.7 s
         return true;
       }},
      {"ControlPortInTheDialogsStateLine",
       [](const fs::path& o) {
         dateiSchreiben(o / "vfo.conf", std::string("[Steuerport]\nan=true\nport=") + kBild + "\n");
       },
       {},
       [this](pid_t pid, Window w) {
         x.taste(w, "x", true);
         x.taste(w, "Return");
         const Window dialog = x.fenster(pid, "Steuerport (rigctld)");
         if (dialog == 0) return false;
         x.taste(dialog, "Escape");
         return verschwunden(pid, "Steuerport (rigctld)");
       }},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    fs::create_directories(vfoOrdner());
    f.dateien(vfoOrdner());
    const fs::path fifo = ordner.pfad() / "f";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    auto o = optionen();
    o.konfiguration = konfiguration.pfad();
    o.argumente = f.argumente;
    VfoLauf vfo(ports, o);
    const Window w = x.fenster(vfo.pid(), kTitel);
    ASSERT_NE(w, 0u);
    EXPECT_TRUE(f.zeigen(vfo.pid(), w));
    x.taste(w, "q");
    EXPECT_EQ(vfo.ende(), 0);
    vfo.toeten();
    fs::remove_all(vfoOrdner());
    fs::remove(fifo);
    fs::remove(cfg());
  }
}

}  // namespace
