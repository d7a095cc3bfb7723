// SPDX-License-Identifier: GPL-3.0-or-later
// vfo.exe under Wine against a bare Win32 program (bench/windows), taken in
// turns in one Wine session on an Xvfb, COM2 a pty: start to first byte, and
// F3 to the message at the pty, the window focused by the X server and by a
// click. Prints medians and vfo.exe's share. Needs the
// cross build of the Windows tests (ctest -L windows, or
// ctest -R windows_kern_kompiliert) for both programs.

#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "../tests/e2e/x_anzeige.h"
#include "../tests/serial/pty.h"
#include "../tests/wine/wine_lauf.h"
#include "wine_praefix.h"

namespace {

using Uhr = std::chrono::steady_clock;
using namespace std::chrono_literals;

struct Programm {
  const char* name;
  const char* pfad;
  const char* titel;
};

struct Zeiten {
  std::vector<double> start;  // ms
  std::vector<double> taste;  // µs
};

// How the window gets the keyboard focus before its keys: from the X
// server (what a window manager does), or by a click of the left button on
// the window's ground, off every control, as a user gives it.
enum class Fokus { gesetzt, geklickt };

// The ground between the "Schrittweite" group and the picture, in both
// programs' windows.
constexpr int kGrundX = 380;
constexpr int kGrundY = 260;

double median(std::vector<double> werte) {
  std::sort(werte.begin(), werte.end());
  return werte.empty() ? 0 : werte[werte.size() / 2];
}

// One start of the program in an empty folder: the time until the first
// message is at COM2, then the focus given and `tasten` F3 presses, each
// timed from the key event to its message at the pty. False, said on
// stderr, when the program failed.
bool lauf(const Programm& p, Fokus fokus, Pty& com2, XAnzeige& anzeige, int tasten, Zeiten& z) {
  const std::filesystem::path ordner = std::filesystem::temp_directory_path() / "vfo-bench-windows";
  std::filesystem::remove_all(ordner);
  std::filesystem::create_directories(ordner);
  const auto anfang = Uhr::now();
  WineProgramm programm({p.pfad}, ordner.string());
  if (com2.lesen(5, 60s).size() != 5) {
    std::fprintf(stderr, "%s: no first message at COM2\n", p.name);
    return false;
  }
  z.start.push_back(std::chrono::duration<double, std::milli>(Uhr::now() - anfang).count());
  const Window w = anzeige.fenster(programm.pid(), p.titel, 30s);
  if (w == 0) {
    std::fprintf(stderr, "%s: no window\n", p.name);
    return false;
  }
  if (fokus == Fokus::gesetzt) {
    anzeige.taste(w, "F3");
  } else {
    anzeige.klicken(w, kGrundX, kGrundY);
    anzeige.taste("F3");
  }
  if (com2.lesen(5, 5s).size() != 5) {
    std::fprintf(stderr, "%s: the first F3 after the focus sent nothing\n", p.name);
    return false;
  }
  for (int i = 0; i < tasten; ++i) {
    // More than one message time at 9600 bit/s apart: each key finds the
    // line free.
    std::this_thread::sleep_for(20ms);
    const auto t0 = Uhr::now();
    anzeige.druecken("F3");
    if (com2.lesen(5, 5s).size() != 5) {
      std::fprintf(stderr, "%s: no message for F3\n", p.name);
      return false;
    }
    z.taste.push_back(std::chrono::duration<double, std::micro>(Uhr::now() - t0).count());
  }
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  const int runden = argc > 1 ? std::stoi(argv[1]) : 10;
  const int tasten = argc > 2 ? std::stoi(argv[2]) : 50;
  const Programm programme[] = {{"vfo.exe", VFO_WINDOWS_PROGRAMM, "VFO (QWIRP)"},
                                {"bare", NACKTES_FENSTER, "Nacktes Fenster"}};
  for (const Programm& p : programme) {
    if (!std::filesystem::exists(p.pfad)) {
      std::fprintf(stderr, "%s missing: build the Windows tests first (ctest -R windows_kern_kompiliert)\n", p.pfad);
      return 1;
    }
  }
  constexpr Fokus kFokusarten[] = {Fokus::gesetzt, Fokus::geklickt};
  Zeiten zeiten[2][2];  // [program][way of focusing]
  {
    const WinePraefix praefix(VFO_WINE_ORDNER);
    if (!praefix.angelegt()) return 1;
    Pty com2;
    comVerweisen(2, com2.pfad());
    XAnzeige anzeige(wineAnzeige());
    for (int r = 0; r < runden; ++r) {
      for (int f = 0; f < 2; ++f) {
        for (int i = 0; i < 2; ++i) {
          if (!lauf(programme[i], kFokusarten[f], com2, anzeige, tasten, zeiten[i][f])) return 1;
        }
      }
    }
  }

  std::vector<double> startV, startN;
  for (int f = 0; f < 2; ++f) {
    startV.insert(startV.end(), zeiten[0][f].start.begin(), zeiten[0][f].start.end());
    startN.insert(startN.end(), zeiten[1][f].start.begin(), zeiten[1][f].start.end());
  }
  const double vs = median(startV), ns = median(startN);
  std::printf("under Wine, %d starts each, taken in turns\n", 2 * runden);
  std::printf("start to first message at COM2, median\n");
  std::printf("  vfo.exe:                  %8.1f ms\n", vs);
  std::printf("  bare Win32 program:       %8.1f ms\n", ns);
  std::printf("  ratio vfo.exe / bare:     %8.2f (goal <= 1.1)\n", vs / ns);
  const char* const wie[] = {"focus set by the X server", "focus by a click on the window's ground"};
  for (int f = 0; f < 2; ++f) {
    const double vt = median(zeiten[0][f].taste), nt = median(zeiten[1][f].taste);
    std::printf("F3 to the message at the pty, %s, median of %d\n", wie[f], runden * tasten);
    std::printf("  vfo.exe:                  %8.1f us\n", vt);
    std::printf("  bare Win32 program:       %8.1f us\n", nt);
    std::printf("  vfo.exe's share:          %8.1f us (goal <= 10)\n", vt - nt);
  }
}
