// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up to first byte, and peak memory after start-up: the real vfo
// against a bare Qt window, started alternately, each until its first output
// reaches a pty. Prints medians and ratios.

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "vfo_lauf.h"

namespace {

using Uhr = std::chrono::steady_clock;

struct Messung {
  double millisekunden;
  long spitzeKiB;  // peak resident memory
};

// Starts the program the same way for both: in a private mount namespace
// with ptys over /dev/ttyS0..3, offscreen, in an empty folder; measures until
// the first `bytes` bytes arrive on COM2, then the peak memory.
Messung messen(const char* programm, std::size_t bytes) {
  setenv("VFO_PROGRAMM", programm, 1);
  TempOrdner ordner;
  std::array<PtyPaar, 4> ports;
  const auto anfang = Uhr::now();
  VfoLauf lauf(ports, {"", ordner.pfad(), {}, {}});
  const auto gelesen = ports[1].lesen(bytes);
  const auto zeit = Uhr::now() - anfang;
  if (gelesen.size() != bytes) std::fprintf(stderr, "%s sent %zu bytes\n", programm, gelesen.size());
  // The window is shown and the event loop running shortly after; give it
  // that time so that the peak includes the shown window for both.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  return {std::chrono::duration<double, std::milli>(zeit).count(), lauf.toeten()};
}

double median(std::vector<double> werte) {
  std::sort(werte.begin(), werte.end());
  return werte[werte.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
  const int runden = argc > 1 ? std::stoi(argv[1]) : 20;
  // Another build of vfo may be named, to hold it against the same yardstick.
  const char* const programm = argc > 2 ? argv[2] : VFO;
  std::vector<double> vfoZeit, leerZeit, vfoSpitze, leerSpitze;
  for (int i = 0; i < runden; ++i) {
    const Messung v = messen(programm, 5);
    const Messung l = messen(LEERES_FENSTER, 1);
    vfoZeit.push_back(v.millisekunden);
    vfoSpitze.push_back(static_cast<double>(v.spitzeKiB));
    leerZeit.push_back(l.millisekunden);
    leerSpitze.push_back(static_cast<double>(l.spitzeKiB));
  }
  const double vz = median(vfoZeit), lz = median(leerZeit);
  const double vs = median(vfoSpitze), ls = median(leerSpitze);
  std::printf("start-up to first byte, median of %d (offscreen)\n", runden);
  std::printf("  vfo, fifth byte of the first message: %8.1f ms\n", vz);
  std::printf("  bare Qt window, marker after show():  %8.1f ms\n", lz);
  std::printf("  ratio vfo / bare window:              %8.2f (goal <= 1.0)\n", vz / lz);
  std::printf("peak resident memory after start-up, median\n");
  std::printf("  vfo:         %8.0f KiB\n", vs);
  std::printf("  bare window: %8.0f KiB\n", ls);
  std::printf("  ratio:       %8.2f (goal <= 1.1)\n", vs / ls);
}
