// SPDX-License-Identifier: GPL-3.0-or-later
#include "kalibrierung/kalibrierung.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "tuning/abstimmwort.h"

namespace {

struct Fall {
  const char* was;
  std::int32_t takt;
  std::int64_t gemessen;
  std::int64_t erwartet;
  KalibrierFehler fehler;
  std::int64_t neu;
};

// Counter readings in millihertz against V x 1000; zero-beats as V(K)
// against V(dial) in hertz.
const Fall kFaelle[] = {
    {"100 MHz 30 ppm high puts 14 MHz 420 Hz high", 100000000, 14000420000, 14000000000,
     KalibrierFehler::keiner, 100003000},
    {"a counter's decimals count", 100000000, 5000001500, 5000000000, KalibrierFehler::keiner,
     100000030},
    {"rounded down below the half", 100000000, 3001, 3000, KalibrierFehler::keiner, 100033333},
    {"rounded up above the half", 100000000, 3002, 3000, KalibrierFehler::keiner, 100066667},
    {"an exact half goes away from the old clock", 100000005, 13333335, 13333334,
     KalibrierFehler::keiner, 100000013},
    {"... also downward", 100000005, 13333333, 13333334, KalibrierFehler::keiner, 99999997},
    {"zero-beat: WWV 10 MHz heard at dial 10000190, IF 9 MHz added", 100000000, 19000000, 19000190,
     KalibrierFehler::keiner, 99999000},
    {"nothing to change", 125000000, 7000000, 7000000, KalibrierFehler::keiner, 125000000},
    {"exactly 1000 ppm passes", 100000000, 14014000000, 14000000000, KalibrierFehler::keiner,
     100100000},
    {"1000 ppm and one hertz is refused", 100000000, 14014000140, 14000000000,
     KalibrierFehler::zuWeit, 0},
    {"-1000 ppm passes", 100000000, 13986000000, 14000000000, KalibrierFehler::keiner, 99900000},
    {"a digit too many", 100000000, 140000000000, 14000000000, KalibrierFehler::zuWeit, 0},
    {"a counted 0", 100000000, 0, 14000000000, KalibrierFehler::zuWeit, 0},
    {"VFO at 0 Hz", 100000000, 14000000000, 0, KalibrierFehler::keineVfoFrequenz, 0},
    {"VFO below 0 (dial under the IF)", 100000000, 5000000, -5000000,
     KalibrierFehler::keineVfoFrequenz, 0},
    {"result beyond 2^31 - 1", 2147483000, 1000001, 1000000, KalibrierFehler::ausserhalb, 0},
    {"largest clock and frequency stay exact", 2147483647, 2147483647000 - 1000000, 2147483647000,
     KalibrierFehler::keiner, 2147482647},
    {"old clock of 0", 0, 1000, 1000, KalibrierFehler::ausserhalb, 0},
    {"negative old clock", -100000000, 1000, 1000, KalibrierFehler::ausserhalb, 0},
    {"a measurement beyond every 32-bit frequency", 100000000, std::int64_t{1} << 50,
     std::int64_t{1} << 50, KalibrierFehler::zuWeit, 0},
};

TEST(Kalibrierung, NewClockFromAMeasurement) {
  for (const Fall& f : kFaelle) {
    const Taktvorschlag v = neuerTakt(f.takt, f.gemessen, f.erwartet);
    EXPECT_EQ(v.fehler, f.fehler) << f.was;
    if (f.fehler == KalibrierFehler::keiner) {
      EXPECT_EQ(v.takt, f.neu) << f.was;
    }
  }
}

TEST(Kalibrierung, ChangeInHertzAndPpm) {
  const Taktvorschlag v = neuerTakt(100000000, 14000420000, 14000000000);
  EXPECT_EQ(v.aenderung(100000000), 3000);
  EXPECT_DOUBLE_EQ(v.ppm(100000000), 30.0);
  const Taktvorschlag runter = neuerTakt(100000000, 19000000, 19000190);
  EXPECT_EQ(runter.aenderung(100000000), -1000);
  EXPECT_DOUBLE_EQ(runter.ppm(100000000), -10.0);
}

// The new clock puts the frequency the counter saw back where it was asked
// for: the word for V at the new clock is the word for the counted
// frequency at the old one, within the word's resolution.
TEST(Kalibrierung, NewClockCorrectsTheWord) {
  const std::int32_t v = 14000000;
  const Taktvorschlag neu = neuerTakt(100000000, 14000420000, std::int64_t{v} * 1000);
  ASSERT_EQ(neu.fehler, KalibrierFehler::keiner);
  const double wirklich = static_cast<double>(abstimmwort(v, static_cast<std::int32_t>(neu.takt))) *
                          100003000.0 / 4294967296.0;
  EXPECT_NEAR(wirklich, v, rundungsfehler(neu.takt, v) + 100003000.0 / 4294967296.0);
}

TEST(Kalibrierung, RoundingToOneHertzIsAtMostThisFarOffAt30MHz) {
  EXPECT_DOUBLE_EQ(rundungsfehler(100000000, 30e6), 0.15);
  EXPECT_DOUBLE_EQ(rundungsfehler(50000000, 30e6), 0.3);
}

TEST(Kalibrierung, CounterReadings) {
  const std::pair<const char*, std::optional<std::int64_t>> faelle[] = {
      {"14000420", 14000420000},
      {" 14000420.5 ", 14000420500},
      {"14000420,25", 14000420250},
      {"1.234", 1234},
      {"5.", 5000},
      {"0", 0},
      {"2147483647.999", 2147483647999},
      {"2147483648", std::nullopt},
      {"1.2345", std::nullopt},
      {"", std::nullopt},
      {"  ", std::nullopt},
      {".5", std::nullopt},
      {"-5", std::nullopt},
      {"+5", std::nullopt},
      {"14.000.420", std::nullopt},
      {"1e6", std::nullopt},
      {"14 000 420", std::nullopt},
      {"0x10", std::nullopt},
  };
  for (const auto& [text, erwartet] : faelle) EXPECT_EQ(millihertzLesen(text), erwartet) << text;
}

}  // namespace
