// SPDX-License-Identifier: GPL-3.0-or-later
// Time from the stop bit of a message's 'P' to the chip's update (FQ_UD
// rising for the AD985x, the last I2C stop for the Si5351), in simulated
// cycles of the real firmware:
// - messages after a pause and back to back, with random words, at each speed;
// - a run of 1, 2, 3 or 50 messages as the first traffic at a speed the
//   board is not on, for every pair of speeds: its newest word;
// - each of the Si5351's paths (output off, switched on, PLL fraction only,
//   new multisynth divider, new R divider), with SCL rising at once and
//   with a real pull-up's rise.
// Goals: AD985x 100 us, Si5351 1 ms; a run's newest word within 3 ms.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "platine.h"

namespace {

using Chip = Platine::Chip;
using Bytes = std::vector<std::uint8_t>;

constexpr double kBauds[] = {9600, 19200, 38400, 57600};

struct Bild {
  const char* name;
  const char* elf;
  Chip chip;
  double ziel;
};
const Bild kBilder[] = {{"AD9850", VFO_FIRMWARE_AD9850, Chip::ad9850, 100},
                        {"AD9851", VFO_FIRMWARE_AD9851, Chip::ad9851, 100},
                        {"Si5351", VFO_FIRMWARE_SI5351, Chip::si5351, 1000}};

Bytes nachricht(std::uint32_t w) {
  return {static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(w >> 8), static_cast<std::uint8_t>(w >> 16),
          static_cast<std::uint8_t>(w >> 24), 0x50};
}

double mikro(double zyklen) { return zyklen / Platine::kTakt * 1e6; }

struct Messung {
  std::vector<double> abMitte;  // from the middle of the stop bit, where it is sampled
  std::vector<double> abEnde;   // from its end

  void neu(double zyklen, double baud) {
    abEnde.push_back(mikro(zyklen));
    abMitte.push_back(mikro(zyklen + Platine::kTakt / baud / 2));
  }
};

double perzentil(std::vector<double> werte, double p) {
  std::sort(werte.begin(), werte.end());
  return werte[static_cast<std::size_t>(p * static_cast<double>(werte.size() - 1))];
}
double hoechstens(const std::vector<double>& werte) { return *std::max_element(werte.begin(), werte.end()); }

// Words for 1 to 35 MHz at a 100 MHz clock: every Si5351 divider of the HF bands.
std::uniform_int_distribution<std::uint32_t> kwWort(42949673u, 1503238553u);

Messung messen(const Bild& b, double baud, bool amStueck) {
  Platine platine(b.elf, b.chip);
  platine.laufen(0.01);
  // One message first, so that the board has heard the speed.
  platine.senden(nachricht(0x30E56042), baud);
  platine.laufenBis(platine.leitungFrei() + Platine::zyklen(0.01));
  std::mt19937 zufall(baud + amStueck);
  auto wort = kwWort;
  std::uniform_real_distribution<double> pause(0.004, 0.006);
  Messung m;
  for (int i = 0; i < 100; ++i) {
    const std::size_t vorher = platine.ladungen().size();
    const std::uint64_t ende = platine.senden(nachricht(wort(zufall)), baud);
    // Back to back: the next message follows at once; run only until this
    // one's load is due, so that the next one's bytes are on the line meanwhile.
    platine.laufenBis(ende + Platine::zyklen(amStueck ? 0.0015 : 0.003));
    const auto& ladungen = platine.ladungen();
    if (ladungen.size() <= vorher) {
      std::fprintf(stderr, "no load for message %d\n", i);
      continue;
    }
    m.neu(static_cast<double>(ladungen.back().zyklus) - static_cast<double>(ende), baud);
    if (!amStueck) platine.ruhen(pause(zufall));
  }
  return m;
}

// The newest word of a run at a new speed: from the run's last stop bit to
// its load, in us (before the end at 9600 for the AD985x, which load within
// half a bit); NaN when the board did not end on it within 10 ms.
double laufMessen(const Bild& b, double von, double nach, int anzahl) {
  Platine platine(b.elf, b.chip);
  platine.laufen(0.01);
  platine.senden(nachricht(0x30E56042), von);
  platine.laufenBis(platine.leitungFrei() + Platine::zyklen(0.01));
  std::mt19937 zufall(static_cast<unsigned>(von + nach + anzahl));
  auto wort = kwWort;
  std::uint32_t letztes = 0;
  std::uint64_t ende = 0;
  const std::size_t vorher = platine.ladungen().size();
  for (int i = 0; i < anzahl; ++i) ende = platine.senden(nachricht(letztes = wort(zufall)), nach);
  platine.laufenBis(ende + Platine::zyklen(0.01));
  const auto& ladungen = platine.ladungen();
  if (ladungen.size() <= vorher) return std::nan("");
  const auto& l = ladungen.back();
  const long double f = static_cast<long double>(letztes) * VFO_SI5351_TAKT / 4294967296.0L;
  const bool richtig = b.chip == Chip::si5351 ? l.ausgang && std::fabs(static_cast<double>(l.frequenz - f)) < 2
                                              : l.wort == letztes;
  return richtig ? mikro(static_cast<double>(l.zyklus) - static_cast<double>(ende)) : std::nan("");
}

// The Si5351's multisynth and R dividers for a frequency, as the firmware
// picks them: the largest even divider that keeps the VCO at or below 900
// MHz, R lifting frequencies below 293 kHz.
std::pair<std::uint32_t, int> teiler(double f) {
  int r = 0;
  while (f < 292969) {
    f *= 2;
    ++r;
  }
  auto ms = std::min<std::uint32_t>(static_cast<std::uint32_t>(900e6 / f), 2048u) & ~1u;
  return {ms, r};
}

std::uint32_t wortFuer(double f) { return static_cast<std::uint32_t>(f * 4294967296.0 / VFO_SI5351_TAKT); }

enum class Weg { aus, an, bruch, teiler, rTeiler };

// One path of the Si5351 image, measured 40 times: the message before sets
// the state the path starts from, the message measured takes it.
Messung wegMessen(Weg weg, double baud, double anstieg) {
  Platine platine(VFO_FIRMWARE_SI5351, Chip::si5351);
  platine.sclAnstieg(anstieg);
  platine.laufen(0.01);
  std::mt19937 zufall(static_cast<unsigned>(baud) + static_cast<unsigned>(weg));
  std::uniform_real_distribution<double> kw(1e6, 35e6), lw(8e3, 292e3), schritt(-500, 500);
  Messung m;
  for (int i = 0; i < 40; ++i) {
    double vorher = 0, jetzt = 0;
    switch (weg) {
      case Weg::aus: vorher = kw(zufall); break;
      case Weg::an: jetzt = kw(zufall); break;
      case Weg::bruch:
        do {
          vorher = kw(zufall);
          jetzt = vorher + schritt(zufall);
        } while (teiler(vorher) != teiler(jetzt));
        break;
      case Weg::teiler:
        do {
          vorher = kw(zufall);
          jetzt = kw(zufall);
        } while (teiler(vorher).first == teiler(jetzt).first);
        break;
      case Weg::rTeiler:
        do {
          vorher = lw(zufall);
          jetzt = lw(zufall);
        } while (teiler(vorher).second == teiler(jetzt).second);
        break;
    }
    platine.senden(nachricht(wortFuer(vorher)), baud);
    platine.laufenBis(platine.leitungFrei() + Platine::zyklen(0.005));
    const std::uint64_t ende = platine.senden(nachricht(wortFuer(jetzt)), baud);
    platine.laufenBis(ende + Platine::zyklen(0.005));
    const auto& l = platine.ladungen().back();
    if (l.zyklus < ende || l.ausgang != (jetzt > 0)) {
      std::fprintf(stderr, "no load for message %d\n", i);
      continue;
    }
    m.neu(static_cast<double>(platine.letzterStopp()) - static_cast<double>(ende), baud);
  }
  return m;
}

}  // namespace

int main() {
  std::printf("stop bit of 'P' to the chip's update, us (goal: AD985x 100, Si5351 1000)\n");
  std::printf("%-7s %6s %-12s %9s %9s %9s %9s\n", "chip", "bit/s", "messages", "p50 mid", "max mid",
              "p50 end", "max end");
  for (const Bild& b : kBilder) {
    for (double baud : kBauds) {
      for (bool amStueck : {false, true}) {
        const Messung m = messen(b, baud, amStueck);
        if (m.abEnde.empty()) continue;
        const double max = hoechstens(m.abMitte);
        std::printf("%-7s %6.0f %-12s %9.1f %9.1f %9.1f %9.1f%s\n", b.name, baud,
                    amStueck ? "back to back" : "after pause", perzentil(m.abMitte, 0.5), max,
                    perzentil(m.abEnde, 0.5), hoechstens(m.abEnde), max <= b.ziel ? "" : "  over the goal");
      }
    }
  }

  std::printf("\nfirst traffic at a new speed: the run's last stop bit (end) to its newest word's update, us"
              " (goal 3000)\n");
  std::printf("%-7s %6s %6s %9s %9s %9s %9s\n", "chip", "from", "to", "1", "2", "3", "50");
  for (const Bild& b : kBilder) {
    for (double von : kBauds) {
      for (double nach : kBauds) {
        if (von == nach) continue;
        std::printf("%-7s %6.0f %6.0f", b.name, von, nach);
        bool ueber = false;
        for (int anzahl : {1, 2, 3, 50}) {
          const double t = laufMessen(b, von, nach, anzahl);
          ueber = ueber || !(t <= 3000);
          if (std::isnan(t)) {
            std::printf(" %9s", "none");
          } else {
            std::printf(" %9.1f", t);
          }
        }
        std::printf("%s\n", ueber ? "  over the goal" : "");
      }
    }
  }

  std::printf("\nSi5351 paths: stop bit of 'P' to the last I2C stop, us (goal 1000), SCL rising at once"
              " and in 1 us (10 kOhm to 3.3 V, some 40 pF, read high at 3.0 V)\n");
  std::printf("%-13s %6s | %9s %9s %9s | %9s %9s %9s\n", "path", "bit/s", "p50 mid", "max mid", "max end",
              "p50 mid", "max mid", "max end");
  const std::pair<Weg, const char*> wege[] = {{Weg::aus, "off"},
                                              {Weg::an, "switch-on"},
                                              {Weg::bruch, "fraction"},
                                              {Weg::teiler, "new divider"},
                                              {Weg::rTeiler, "new R"}};
  for (const auto& [weg, name] : wege) {
    for (double baud : kBauds) {
      std::printf("%-13s %6.0f", name, baud);
      bool ueber = false;
      for (double anstieg : {0.0, 1e-6}) {
        const Messung m = wegMessen(weg, baud, anstieg);
        if (m.abEnde.empty()) continue;
        ueber = ueber || hoechstens(m.abMitte) > 1000;
        std::printf(" | %9.1f %9.1f %9.1f", perzentil(m.abMitte, 0.5), hoechstens(m.abMitte),
                    hoechstens(m.abEnde));
      }
      std::printf("%s\n", ueber ? "  over the goal" : "");
    }
  }
}
