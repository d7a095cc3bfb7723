// SPDX-License-Identifier: GPL-3.0-or-later
// The real firmware images on a simulated ATmega328P: what reaches the DDS
// or clock chip for what arrives on the line, bit by bit, at every speed,
// with line faults, across resets and over time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "platine.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Chip = Platine::Chip;

constexpr double kBauds[] = {9600, 19200, 38400, 57600};
// The clock of vfo.cfg for each image's frequency: the AD985x take the word
// itself; the Si5351 image reckons with the clock it was built for.
constexpr std::uint32_t kSi5351Takt = VFO_SI5351_TAKT;

// Words for the program's defaults and around them (clock 100 MHz): 19.1 MHz
// (the first message without vfo.cfg), 5 MHz, 7.074 MHz + 9 MHz, 3.5 MHz.
constexpr std::uint32_t kA = 0x30E56042, kB = 0x0CCCCCCD, kC = 0x292A3052, kD = 0x08F5C28F;

Bytes nachricht(std::uint32_t w) {
  return {static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(w >> 8),
          static_cast<std::uint8_t>(w >> 16), static_cast<std::uint8_t>(w >> 24), 0x50};
}

const char* bild(Chip chip) {
  switch (chip) {
    case Chip::ad9850: return VFO_FIRMWARE_AD9850;
    case Chip::ad9851: return VFO_FIRMWARE_AD9851;
    case Chip::si5351: return VFO_FIRMWARE_SI5351;
  }
  return "";
}

std::string name(const ::testing::TestParamInfo<Chip>& info) {
  switch (info.param) {
    case Chip::ad9850: return "AD9850";
    case Chip::ad9851: return "AD9851";
    case Chip::si5351: return "Si5351";
  }
  return "";
}

// Whether the load is the word, as the chip would then generate it.
bool ist(const Platine::Ladung& l, Chip chip, std::uint32_t wort) {
  switch (chip) {
    case Chip::ad9850: return l.bits == 40 && l.wort == wort && l.steuerung == 0x00;
    case Chip::ad9851: return l.bits == 40 && l.wort == wort && l.steuerung == 0x01;
    case Chip::si5351:
      return l.ausgang && std::fabs(static_cast<double>(l.frequenz - ddsFrequenz(wort, kSi5351Takt))) < 1.0;
  }
  return false;
}

// The loads from cycle `ab` on, each as the index of the word in `worte` it
// matches, -1 for none. The Si5351's output switched off (while the firmware
// starts) is no word.
std::vector<int> geladen(const Platine& platine, std::uint64_t ab, const std::vector<std::uint32_t>& worte) {
  std::vector<int> indizes;
  for (const auto& l : platine.ladungen()) {
    if (l.zyklus < ab || (platine.chip() == Chip::si5351 && !l.ausgang)) continue;
    int index = -1;
    for (std::size_t i = 0; i < worte.size() && index < 0; ++i) {
      if (ist(l, platine.chip(), worte[i])) index = static_cast<int>(i);
    }
    indizes.push_back(index);
  }
  return indizes;
}

class Generator : public ::testing::TestWithParam<Chip> {
 protected:
  Generator() : platine(bild(GetParam()), GetParam()) {
    // Power-up, then the line rests long enough to be trusted.
    platine.laufen(0.01);
    ab = platine.zyklus();
  }

  std::vector<int> geladen(const std::vector<std::uint32_t>& worte) const {
    return ::geladen(platine, ab, worte);
  }
  void bisRuhe() { platine.laufenBis(platine.leitungFrei() + Platine::zyklen(0.01)); }

  Platine platine;
  std::uint64_t ab = 0;
};

TEST_P(Generator, EverySpeedAndASenderClockTwoPercentOffAppliesEachMessage) {
  std::vector<double> bauds(std::begin(kBauds), std::end(kBauds));
  for (double b : {9600.0, 57600.0}) {
    bauds.push_back(b * 0.98);
    bauds.push_back(b * 1.02);
  }
  for (double baud : bauds) {
    SCOPED_TRACE(baud);
    ab = platine.zyklus();
    // one message after a rest, then three back to back
    platine.senden(nachricht(kA), baud);
    platine.ruhen(0.02);
    for (std::uint32_t w : {kB, kC, kD}) platine.senden(nachricht(w), baud);
    bisRuhe();
    EXPECT_EQ(geladen({kA, kB, kC, kD}), (std::vector<int>{0, 1, 2, 3}));
  }
}

// The program changes its speed only when it starts again, after a pause.
// Every message applies as it ends, the first ones at a new speed too.
TEST_P(Generator, TheSpeedFollowsTheProgramFromStretchToStretch) {
  platine.senden(nachricht(kA), 9600);
  platine.ruhen(0.5);
  platine.senden(nachricht(kB), 57600);
  platine.ruhen(0.005);
  platine.senden(nachricht(kC), 19200);
  platine.senden(nachricht(kD), 19200);
  platine.ruhen(0.005);
  platine.senden(nachricht(kA), 38400);
  platine.ruhen(0.005);
  platine.senden(nachricht(kC), 38400);
  platine.senden(nachricht(kB), 38400);
  bisRuhe();
  EXPECT_EQ(geladen({kA, kB, kC, kD}), (std::vector<int>{0, 1, 2, 3, 0, 2, 1}));
}

TEST_P(Generator, ACommandByteInsideTheWordIsAWordByte) {
  const std::vector<std::uint32_t> worte{0x50505050, 0x12345650, 0x12355034, 0x12503456,
                                         0x50123456, 0x50505050};
  for (double baud : {9600.0, 57600.0}) {
    SCOPED_TRACE(baud);
    platine.senden(nachricht(kA), baud);  // the speed, first
    bisRuhe();
    ab = platine.zyklus();
    for (std::uint32_t w : worte) {
      platine.senden(nachricht(w), baud);
      platine.ruhen(0.0015);  // time for the slowest load, shorter than a rest
    }
    bisRuhe();
    EXPECT_EQ(geladen(worte), (std::vector<int>{0, 1, 2, 3, 4, 0}));
  }
}

// Line faults before a message: whatever they are, no word but A or B is
// ever applied, and B, the next whole message after a pause, is. With a pause
// between the fault and A, A applies too.
TEST_P(Generator, GarbageBeforeAMessageNeverAppliesAWrongWord) {
  struct Fall {
    const char* name;
    void (*stoerung)(Platine&);
  };
  const Fall faelle[] = {
      // (Bytes that happen to form a message after a rest are one: nothing
      // can tell them apart.)
      {"bytes at the same speed", [](Platine& p) { p.senden({0x13, 0x50, 0xFF, 0x50, 0x00, 0x50}, 9600); }},
      {"a message's tail (a bootloader ate its head)",
       [](Platine& p) { p.senden({0xE5, 0x30, 0x50}, 9600); }},
      {"bytes at another speed", [](Platine& p) { p.senden({0x13, 0x50, 0xFF, 0x50, 0x00, 0x50}, 57600); }},
      {"a noise spike", [](Platine& p) {
         p.tiefPuls(2e-6);
         p.ruhen(1e-4);
       }},
      {"a break", [](Platine& p) {
         p.tiefPuls(3e-3);
         p.ruhen(1e-4);
       }},
      {"a cable plugged in mid-byte", [](Platine& p) {
         p.tiefPuls(3.5 / 9600);
         p.ruhen(1e-4);
       }},
  };
  // Other words each time: the Si5351 is not written for the word it has.
  std::uint32_t a = kA, b = kB;
  for (const Fall& f : faelle) {
    for (double pause : {0.0, 0.005}) {
      SCOPED_TRACE(std::string(f.name) + (pause > 0 ? ", then a pause" : ", then at once"));
      a += 4295;
      b += 4295;
      ab = platine.zyklus();
      f.stoerung(platine);
      platine.ruhen(pause);
      platine.senden(nachricht(a), 9600);
      platine.ruhen(0.01);
      platine.senden(nachricht(b), 9600);
      bisRuhe();
      const auto indizes = geladen({a, b});
      EXPECT_TRUE(std::find(indizes.begin(), indizes.end(), -1) == indizes.end());
      ASSERT_FALSE(indizes.empty());
      EXPECT_EQ(indizes.back(), 1);
      if (pause > 0) {
        EXPECT_EQ(indizes, (std::vector<int>{0, 1}));
      }
    }
  }
}

TEST_P(Generator, AMessageCutByAPauseIsDroppedAndTheNextOneApplies) {
  struct Fall {
    std::size_t bytes;
    double pause;
    std::uint32_t naechste;
  };
  const Fall faelle[] = {
      {1, 0.01, kB}, {2, 0.01, kB}, {3, 0.01, kB}, {4, 0.01, kB},
      {2, 0.2, kB},  {4, 0.2, kB},
      // four bytes and a long pause, then a word whose first byte is 'P'
      {4, 0.2, 0x12345650},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.bytes) + " bytes, " + std::to_string(f.pause) + " s");
    // another word each time (the Si5351 is not written for the word it
    // has), its first byte kept
    const std::uint32_t naechste = f.naechste + (static_cast<std::uint32_t>(&f - faelle) << 16);
    ab = platine.zyklus();
    const Bytes a = nachricht(kC);
    platine.senden(Bytes(a.begin(), a.begin() + static_cast<long>(f.bytes)), 19200);
    platine.ruhen(f.pause);
    platine.senden(nachricht(naechste), 19200);
    bisRuhe();
    EXPECT_EQ(geladen({naechste}), (std::vector<int>{0}));
  }
}

TEST_P(Generator, AMessageCutShorterThanARestAppliesNothingUntilTheNextRest) {
  const Bytes a = nachricht(kC);
  platine.senden(Bytes(a.begin(), a.begin() + 2), 9600);
  platine.ruhen(0.001);
  platine.senden(nachricht(kA), 9600);
  platine.ruhen(0.01);
  platine.senden(nachricht(kB), 9600);
  bisRuhe();
  const auto indizes = geladen({kA, kB});
  ASSERT_FALSE(indizes.empty());
  EXPECT_TRUE(std::find(indizes.begin(), indizes.end(), -1) == indizes.end());
  EXPECT_EQ(indizes.back(), 1);
}

// A spike of 2 us: in the middle of a stop bit, where a UART reads it, it
// damages the byte and the message is dropped; in a gap between two bytes it
// is no start bit, and the message stands.
TEST_P(Generator, NoiseInAStopBitDropsTheMessageNoiseBetweenBytesHarmsNothing) {
  for (double baud : {9600.0, 57600.0}) {
    for (bool imStoppbit : {true, false}) {
      SCOPED_TRACE(std::to_string(baud) + (imStoppbit ? ", stop bit" : ", gap"));
      platine.senden(nachricht(kA), baud);
      bisRuhe();
      ab = platine.zyklus();
      const Bytes c = nachricht(kC);
      const std::uint64_t ende = platine.senden(Bytes(c.begin(), c.begin() + 3), baud);
      if (imStoppbit) {
        platine.tiefPulsBei(ende - Platine::zyklen(0.5 / baud + 1e-6), 2e-6);
      } else {
        platine.ruhen(1.5 / baud);
        platine.tiefPuls(2e-6);
        platine.ruhen(1.5 / baud);
      }
      platine.senden(Bytes(c.begin() + 3, c.end()), baud);
      platine.ruhen(0.005);
      platine.senden(nachricht(kB), baud);
      bisRuhe();
      EXPECT_EQ(geladen({kC, kB}), imStoppbit ? (std::vector<int>{1}) : (std::vector<int>{0, 1}));
    }
  }
}

// A run of messages back to back (a held-down key) with a byte damaged in
// the third: the board finds the ends of the messages again from the 'P'
// that comes back every five bytes, and ends on the last word. When a word
// byte is 0x50 in every message, the 'P' is not the only byte that comes
// back, so nothing of the run after the damage is trusted: no wrong word,
// and the next message after a pause applies.
TEST_P(Generator, ARunOfMessagesFindsItsStepAgainAfterADamagedByte) {
  for (bool mehrdeutig : {false, true}) {
    SCOPED_TRACE(mehrdeutig ? "0x50 in every word" : "0x50 only as 'P'");
    platine.senden(nachricht(kA), 38400);
    bisRuhe();
    ab = platine.zyklus();
    std::vector<std::uint32_t> worte;
    for (std::uint32_t i = 0; i < 16; ++i) {
      worte.push_back((mehrdeutig ? 0x50000000u : 0x20000000u) + 0x00010203u + i * 42950u);
    }
    Bytes lauf;
    for (std::uint32_t w : worte) {
      const Bytes n = nachricht(w);
      lauf.insert(lauf.end(), n.begin(), n.end());
    }
    const std::uint64_t ende = platine.senden(Bytes(lauf.begin(), lauf.begin() + 12), 38400);
    platine.tiefPulsBei(ende - Platine::zyklen(0.5 / 38400 + 1e-6), 2e-6);
    platine.senden(Bytes(lauf.begin() + 12, lauf.end()), 38400);
    bisRuhe();
    const auto indizes = geladen(worte);
    EXPECT_TRUE(std::is_sorted(indizes.begin(), indizes.end()));
    EXPECT_EQ(std::find(indizes.begin(), indizes.end(), -1), indizes.end());
    ASSERT_GE(indizes.size(), 2u);
    EXPECT_EQ(indizes[0], 0);
    EXPECT_EQ(indizes[1], 1);
    if (mehrdeutig) {
      EXPECT_EQ(indizes.size(), 2u);
      ab = platine.zyklus();
      platine.senden(nachricht(kB), 38400);
      bisRuhe();
      EXPECT_EQ(geladen({kB}), (std::vector<int>{0}));
    } else {
      // three whole messages after the damaged one find the step, and the
      // third applies
      EXPECT_EQ(std::vector<int>(indizes.begin() + 2, indizes.end()),
                (std::vector<int>{5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    }
  }
}

TEST_P(Generator, MessagesArrivingWhileTheChipIsLoadedAreKeptAndTheNewestWins) {
  // Back to back at the fastest speed, each word with another Si5351
  // multisynth divider (its longest load, longer than a message): the chip
  // may skip a word that a newer one has overtaken, but takes the words in
  // their order, takes no other, and ends on the last.
  std::vector<std::uint32_t> worte;
  for (std::uint32_t i = 0; i < 12; ++i) worte.push_back((i % 2 ? 0x0CCCCCCDu : 0x33333333u) + i * 42950u);
  platine.senden(nachricht(kA), 57600);
  bisRuhe();
  ab = platine.zyklus();
  for (std::uint32_t w : worte) platine.senden(nachricht(w), 57600);
  bisRuhe();
  const auto indizes = geladen(worte);
  ASSERT_FALSE(indizes.empty());
  EXPECT_TRUE(std::is_sorted(indizes.begin(), indizes.end()));
  EXPECT_EQ(std::adjacent_find(indizes.begin(), indizes.end()), indizes.end());
  EXPECT_EQ(indizes.front() >= 0, true);
  EXPECT_EQ(indizes.back(), static_cast<int>(worte.size()) - 1);
  if (GetParam() != Chip::si5351) {
    // The AD985x loads within a message's time: none is skipped.
    EXPECT_EQ(indizes.size(), worte.size());
  }
}

TEST_P(Generator, TheLastWordComesBackAfterAResetBeforeAnyMessage) {
  platine.senden(nachricht(kC), 9600);
  platine.laufenBis(platine.leitungFrei() + Platine::zyklen(2.5));
  platine.reset();
  ab = platine.zyklus();
  platine.laufen(0.002);
  EXPECT_EQ(geladen({kC}), (std::vector<int>{0}));

  // A board that resets when the program opens the port: the reset pulse,
  // then the program's first message.
  platine.reset();
  ab = platine.zyklus();
  platine.ruhen(0.005);
  platine.senden(nachricht(kA), 9600);
  bisRuhe();
  EXPECT_EQ(geladen({kC, kA}), (std::vector<int>{0, 1}));
}

TEST_P(Generator, AFreshBoardComesUpWithTheOutputOff) {
  const auto& ladungen = platine.ladungen();
  ASSERT_FALSE(ladungen.empty());
  if (GetParam() == Chip::si5351) {
    EXPECT_FALSE(ladungen.back().ausgang);
  } else {
    EXPECT_EQ(ladungen.back().wort, 0u);
    EXPECT_EQ(ladungen.back().bits, 40);
  }
}

TEST_P(Generator, TheEepromIsWrittenOnlyOnceTheDialRestsOnANewWord) {
  // Tuning: a message every half second, for four seconds.
  for (int i = 0; i < 8; ++i) {
    platine.senden(nachricht(kA + static_cast<std::uint32_t>(i) * 4295u), 9600);
    platine.laufenBis(platine.leitungFrei() + Platine::zyklen(0.5));
  }
  EXPECT_TRUE(platine.eepromAenderungen().empty());
  const std::uint32_t letztes = kA + 7u * 4295u;
  const std::uint64_t still = platine.leitungFrei();
  platine.laufenBis(still + Platine::zyklen(2.5));
  ASSERT_FALSE(platine.eepromAenderungen().empty());
  EXPECT_GE(platine.eepromAenderungen().front(), still + Platine::zyklen(2.0));
  const auto inhalt = platine.eeprom();
  const Bytes erwartet = nachricht(letztes);
  EXPECT_EQ(Bytes(inhalt.begin() + 1, inhalt.begin() + 5), Bytes(erwartet.begin(), erwartet.begin() + 4));

  // The same word again, as after a restart of the program: nothing to write.
  const std::size_t schreibvorgaenge = platine.eepromAenderungen().size();
  platine.senden(nachricht(letztes), 9600);
  platine.laufenBis(platine.leitungFrei() + Platine::zyklen(3.0));
  EXPECT_EQ(platine.eepromAenderungen().size(), schreibvorgaenge);
}

INSTANTIATE_TEST_SUITE_P(Chips, Generator, ::testing::Values(Chip::ad9850, Chip::ad9851, Chip::si5351),
                         name);

// A run of messages back to back (a held key, the wheel) as the first
// traffic at a speed the board is not on: the board was reset, or the program
// started at another speed. The newest word applies within 3 ms of the run's
// last stop bit, whatever the board was on and however long the run, and no
// other word on the way.
using Wechsel = std::tuple<Chip, double, double>;
class SpeedChange : public ::testing::TestWithParam<Wechsel> {};

// Words about 1 kHz apart (at 100 MHz), another block for each run.
std::vector<std::uint32_t> laufWorte(int anzahl, std::uint32_t basis) {
  std::vector<std::uint32_t> worte;
  for (int i = 0; i < anzahl; ++i) worte.push_back(basis + static_cast<std::uint32_t>(i) * 42950u);
  return worte;
}

// Whether the loads are words of the run in their order, each once, ending
// on the newest.
void endetAufDemNeuesten(const std::vector<int>& indizes, std::size_t anzahl) {
  ASSERT_FALSE(indizes.empty());
  EXPECT_EQ(std::find(indizes.begin(), indizes.end(), -1), indizes.end());
  EXPECT_TRUE(std::is_sorted(indizes.begin(), indizes.end()));
  EXPECT_EQ(std::adjacent_find(indizes.begin(), indizes.end()), indizes.end());
  EXPECT_EQ(indizes.back(), static_cast<int>(anzahl) - 1);
}

TEST_P(SpeedChange, TheNewestWordOfARunAtANewSpeedAppliesWithin3ms) {
  const auto [chip, von, nach] = GetParam();
  Platine platine(bild(chip), chip);
  platine.laufen(0.01);
  std::uint32_t basis = kB;
  // the sender's clock 2 % off in some
  const std::pair<int, double> laeufe[] = {{1, 1.0}, {2, 1.02}, {3, 0.98}, {50, 1.0}};
  for (const auto& [anzahl, takt] : laeufe) {
    SCOPED_TRACE(std::to_string(anzahl) + " messages at " + std::to_string(nach * takt));
    // The board on the old speed.
    platine.senden(nachricht(kA), von);
    platine.laufenBis(platine.leitungFrei() + Platine::zyklen(0.01));
    ASSERT_TRUE(ist(platine.ladungen().back(), chip, kA));
    const std::uint64_t ab = platine.zyklus();
    const auto worte = laufWorte(anzahl, basis);
    basis += 0x01000000u;
    std::uint64_t ende = 0;
    for (std::uint32_t w : worte) ende = platine.senden(nachricht(w), nach * takt);
    platine.laufenBis(ende + Platine::zyklen(0.003));
    ASSERT_NO_FATAL_FAILURE(endetAufDemNeuesten(geladen(platine, ab, worte), worte.size()));
    // and nothing more once the line rests
    const std::size_t bisher = platine.ladungen().size();
    platine.laufen(0.01);
    EXPECT_EQ(platine.ladungen().size(), bisher);
  }
}

// Every image and every pair of two different speeds.
std::vector<Wechsel> alleWechsel() {
  std::vector<Wechsel> wechsel;
  for (Chip chip : {Chip::ad9850, Chip::ad9851, Chip::si5351}) {
    for (double von : kBauds) {
      for (double nach : kBauds) {
        if (von != nach) wechsel.emplace_back(chip, von, nach);
      }
    }
  }
  return wechsel;
}

std::string wechselName(const ::testing::TestParamInfo<Wechsel>& info) {
  const Chip chip = std::get<0>(info.param);
  return name({chip, 0}) + "_" + std::to_string(static_cast<int>(std::get<1>(info.param))) + "_to_" +
         std::to_string(static_cast<int>(std::get<2>(info.param)));
}

INSTANTIATE_TEST_SUITE_P(Pairs, SpeedChange, ::testing::ValuesIn(alleWechsel()), wechselName);

// The board reset (DTR as a port opens, power coming late) in the middle
// of a held key's run: it comes up on its first speed, not knowing where the
// bytes begin, and ends on the run's last word within 3 ms of its last stop
// bit, with no wrong word on the way. At 57600 bit/s the reset cuts a write
// to the Si5351, which may be left holding SDA.
using ResetImLauf = std::tuple<Chip, double>;
class ResetInARun : public ::testing::TestWithParam<ResetImLauf> {};

TEST_P(ResetInARun, TheBoardEndsOnTheLastWord) {
  const auto [chip, baud] = GetParam();
  Platine platine(bild(chip), chip);
  platine.laufen(0.01);
  platine.senden(nachricht(kA), baud);  // the speed known before the reset
  platine.laufenBis(platine.leitungFrei() + Platine::zyklen(0.01));
  const auto worte = laufWorte(50, kB);
  const std::uint64_t anfang = std::max(platine.leitungFrei(), platine.zyklus());
  std::uint64_t ende = 0;
  for (std::uint32_t w : worte) ende = platine.senden(nachricht(w), baud);
  // inside the 21st message's third byte
  platine.laufenBis(anfang + Platine::zyklen((20 * 50 + 23.5) / baud));
  platine.reset();
  const std::uint64_t reset = platine.zyklus();
  platine.laufenBis(ende + Platine::zyklen(0.003));
  // after the power-up load (word 0, nothing stored yet)
  const auto& ladungen = platine.ladungen();
  const auto hochgefahren = std::find_if(ladungen.begin(), ladungen.end(),
                                         [&](const Platine::Ladung& l) { return l.zyklus >= reset; });
  ASSERT_NE(hochgefahren, ladungen.end());
  const auto indizes = geladen(platine, hochgefahren->zyklus + 1, worte);
  ::testing::Message text;
  for (int i : indizes) text << i << ' ';
  SCOPED_TRACE(text);
  ASSERT_NO_FATAL_FAILURE(endetAufDemNeuesten(indizes, worte.size()));
  EXPECT_GT(indizes.front(), 20);
}

INSTANTIATE_TEST_SUITE_P(Chips, ResetInARun,
                         ::testing::Combine(::testing::Values(Chip::ad9850, Chip::ad9851, Chip::si5351),
                                            ::testing::ValuesIn(kBauds)),
                         [](const ::testing::TestParamInfo<ResetImLauf>& info) {
                           return name({std::get<0>(info.param), 0}) + "_" +
                                  std::to_string(static_cast<int>(std::get<1>(info.param)));
                         });

TEST(Si5351, EveryFrequencyIsWithinOneHertzAndTheBusKeepsFastModeTiming) {
  Platine platine(VFO_FIRMWARE_SI5351, Chip::si5351);
  platine.laufen(0.01);
  // From the lowest the multisynth and R dividers reach to past 10 m, with
  // odd hertz, across divider changes.
  // Within 1 Hz up to 64 MHz; above, the PLL's 25 Hz steps divided by a
  // multisynth divider below 14 leave up to 1.6 Hz.
  struct Fall {
    double frequenz, grenze;
  };
  const Fall faelle[] = {{10000, 1},    {100000.5, 1}, {292968, 1},   {1000001, 1},
                         {1838123, 1},  {3573777, 1},  {7074001, 1},  {10136000, 1},
                         {14074003, 1}, {21074999, 1}, {28074000, 1}, {35000000, 1},
                         {50313000, 1}, {64000001, 1}, {70000001, 1.6}, {99999999, 1.6}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.frequenz);
    const auto wort = static_cast<std::uint32_t>(std::llround(f.frequenz * 4294967296.0 / kSi5351Takt));
    platine.senden(nachricht(wort), 57600);
    platine.laufenBis(platine.leitungFrei() + Platine::zyklen(0.005));
    ASSERT_FALSE(platine.ladungen().empty());
    const auto& l = platine.ladungen().back();
    EXPECT_TRUE(l.ausgang);
    EXPECT_LT(std::fabs(static_cast<double>(l.frequenz - ddsFrequenz(wort, kSi5351Takt))), f.grenze)
        << static_cast<double>(l.frequenz);
  }
  const auto scl = platine.sclZeiten();
  EXPECT_GE(static_cast<double>(scl.tief) / Platine::kTakt, 1.3e-6);
  EXPECT_GE(static_cast<double>(scl.hoch) / Platine::kTakt, 0.6e-6);
  EXPECT_GE(static_cast<double>(scl.takt) / Platine::kTakt, 2.5e-6);
}

TEST(Si5351, WordsBeyondTheChipsRangeSwitchTheOutputOff) {
  Platine platine(VFO_FIRMWARE_SI5351, Chip::si5351);
  platine.laufen(0.01);
  for (std::uint32_t w : {kA, 0u, kB, 100u}) {
    platine.senden(nachricht(w), 9600);
    platine.laufenBis(platine.leitungFrei() + Platine::zyklen(0.005));
    EXPECT_EQ(platine.ladungen().back().ausgang, w > 1000u) << w;
  }
}

TEST(Atmega168, TheSameImageRunsOnTheSmallerProcessor) {
  Platine platine(VFO_FIRMWARE_AD9850_ATMEGA168, Chip::ad9850, "atmega168");
  platine.laufen(0.01);
  platine.senden(nachricht(kA), 57600);
  platine.laufenBis(platine.leitungFrei() + Platine::zyklen(0.005));
  ASSERT_FALSE(platine.ladungen().empty());
  EXPECT_TRUE(ist(platine.ladungen().back(), Chip::ad9850, kA));
}

}  // namespace
