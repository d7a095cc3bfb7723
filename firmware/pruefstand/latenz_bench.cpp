// SPDX-License-Identifier: GPL-3.0-or-later
// Time from the stop bit of a message's 'P' to the chip's update (FQ_UD
// rising for the AD985x, the last I2C stop for the Si5351), in simulated
// cycles of the real firmware: messages after a pause and messages back to
// back, with random words, at each speed. Goal: at most 100 us for the
// AD985x and 1 ms for the Si5351.
#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

#include "platine.h"

namespace {

using Chip = Platine::Chip;

struct Messung {
  std::vector<double> abMitte;  // from the middle of the stop bit, where it is sampled
  std::vector<double> abEnde;   // from its end
};

double perzentil(std::vector<double> werte, double p) {
  std::sort(werte.begin(), werte.end());
  return werte[static_cast<std::size_t>(p * static_cast<double>(werte.size() - 1))];
}

Messung messen(const char* elf, Chip chip, double baud, bool amStueck) {
  Platine platine(elf, chip);
  platine.laufen(0.01);
  // One message first, so that the board has heard the speed.
  platine.senden({0x42, 0x60, 0xE5, 0x30, 0x50}, baud);
  platine.laufenBis(platine.leitungFrei() + Platine::zyklen(0.01));
  std::mt19937 zufall(baud + amStueck);
  // Words for 1 to 35 MHz at a 100 MHz clock: every Si5351 divider of the HF bands.
  std::uniform_int_distribution<std::uint32_t> wort(42949673u, 1503238553u);
  std::uniform_real_distribution<double> pause(0.004, 0.006);
  Messung m;
  constexpr int kAnzahl = 100;
  const double bit = Platine::kTakt / baud;
  for (int i = 0; i < kAnzahl; ++i) {
    const std::uint32_t w = wort(zufall);
    const std::vector<std::uint8_t> n{static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(w >> 8),
                                      static_cast<std::uint8_t>(w >> 16),
                                      static_cast<std::uint8_t>(w >> 24), 0x50};
    const std::size_t vorher = platine.ladungen().size();
    const std::uint64_t ende = platine.senden(n, baud);
    // Back to back: the next message follows at once; run only until this
    // one's load is due, so that the next one's bytes are on the line meanwhile.
    platine.laufenBis(ende + Platine::zyklen(amStueck ? 0.0015 : 0.003));
    const auto& ladungen = platine.ladungen();
    if (ladungen.size() <= vorher) {
      std::fprintf(stderr, "no load for message %d\n", i);
      continue;
    }
    const double zyklen = static_cast<double>(ladungen.back().zyklus) - static_cast<double>(ende);
    m.abEnde.push_back(zyklen / Platine::kTakt * 1e6);
    m.abMitte.push_back((zyklen + bit / 2) / Platine::kTakt * 1e6);
    if (!amStueck) platine.ruhen(pause(zufall));
  }
  return m;
}

}  // namespace

int main() {
  struct Bild {
    const char* name;
    const char* elf;
    Chip chip;
    double ziel;
  };
  const Bild bilder[] = {{"AD9850", VFO_FIRMWARE_AD9850, Chip::ad9850, 100},
                         {"AD9851", VFO_FIRMWARE_AD9851, Chip::ad9851, 100},
                         {"Si5351", VFO_FIRMWARE_SI5351, Chip::si5351, 1000}};
  std::printf("stop bit of 'P' to the chip's update, us (goal: AD985x 100, Si5351 1000)\n");
  std::printf("%-7s %6s %-12s %9s %9s %9s %9s\n", "chip", "bit/s", "messages", "p50 mid", "max mid",
              "p50 end", "max end");
  for (const Bild& b : bilder) {
    for (double baud : {9600.0, 19200.0, 38400.0, 57600.0}) {
      for (bool amStueck : {false, true}) {
        const Messung m = messen(b.elf, b.chip, baud, amStueck);
        if (m.abEnde.empty()) continue;
        const double max = *std::max_element(m.abMitte.begin(), m.abMitte.end());
        std::printf("%-7s %6.0f %-12s %9.1f %9.1f %9.1f %9.1f%s\n", b.name, baud,
                    amStueck ? "back to back" : "after pause", perzentil(m.abMitte, 0.5), max,
                    perzentil(m.abEnde, 0.5), *std::max_element(m.abEnde.begin(), m.abEnde.end()),
                    max <= b.ziel ? "" : "  over the goal");
      }
    }
  }
}
