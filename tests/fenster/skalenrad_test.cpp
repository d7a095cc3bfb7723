// SPDX-License-Identifier: GPL-3.0-or-later
// The wheel over the dial without a window: the place under a point of the
// dial text and the notches its deltas add up to.
#include "fenster/skalenrad.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "tuning/frequenztext.h"

namespace {

// The place under character position x, each character one wide.
std::optional<std::int32_t> stelleUnter(const std::string& text, int x) {
  const auto feld = ziffernfeldBei(text, x, [](char) { return 1; });
  if (!feld) return std::nullopt;
  EXPECT_EQ(feld->rechts - feld->links, 1) << text << " at " << x;
  return feld->stellenwert;
}

TEST(Skalenrad, ThePlaceUnderACharacterOfTheDialText) {
  struct Fall {
    std::int32_t frequenz;
    int zeichen;  // -1: just before the text
    std::optional<std::int32_t> stelle;
  };
  const Fall faelle[] = {
      // "10.100.000 Hz": each digit its place, before the leading digit the
      // next place up; the dots, the blank and the unit none.
      {10100000, -2, std::nullopt}, {10100000, -1, 100000000}, {10100000, 0, 10000000},
      {10100000, 1, 1000000},       {10100000, 2, std::nullopt}, {10100000, 3, 100000},
      {10100000, 5, 1000},          {10100000, 6, std::nullopt}, {10100000, 9, 1},
      {10100000, 10, std::nullopt}, {10100000, 11, std::nullopt}, {10100000, 40, std::nullopt},
      // "0 Hz": the one digit and the tens before it.
      {0, -1, 10}, {0, 0, 1}, {0, 1, std::nullopt},
      // "2147.483.000 Hz": ten digits, no place above them.
      {2147483000, -1, std::nullopt}, {2147483000, 0, 1000000000}, {2147483000, 7, 1000},
      // "-147.483.296 Hz": the sign stands just before the leading digit.
      {-147483296, 0, 1000000000}, {-147483296, 1, 100000000}, {-147483296, 11, 1},
      // "-2147.483.648 Hz": ten digits, the sign is no place.
      {-2147483647 - 1, 0, std::nullopt}, {-2147483647 - 1, 1, 1000000000},
  };
  for (const Fall& f : faelle) {
    const std::string text = skalaText(f.frequenz);
    EXPECT_EQ(stelleUnter(text, f.zeichen), f.stelle) << text << " at " << f.zeichen;
  }
  EXPECT_EQ(stelleUnter("", 0), std::nullopt);
  EXPECT_EQ(stelleUnter("Hz", 0), std::nullopt);
}

// Digits 10 wide, dots 4: each field spans its digit, the one before the
// leading digit the leading digit's width.
TEST(Skalenrad, FieldsFollowTheCharactersWidths) {
  const auto breite = [](char c) { return c == '.' ? 4 : c == ' ' ? 3 : 10; };
  const std::string text = skalaText(9999000);  // "9.999.000 Hz"
  struct Fall {
    int x;
    std::optional<Ziffernfeld> feld;
  };
  const Fall faelle[] = {
      {-11, std::nullopt},
      {-10, Ziffernfeld{-10, 0, 10000000}},
      {-1, Ziffernfeld{-10, 0, 10000000}},
      {0, Ziffernfeld{0, 10, 1000000}},
      {9, Ziffernfeld{0, 10, 1000000}},
      {10, std::nullopt},
      {13, std::nullopt},
      {14, Ziffernfeld{14, 24, 100000}},
      {51, Ziffernfeld{48, 58, 100}},
      {75, Ziffernfeld{68, 78, 1}},
      {78, std::nullopt},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.x);
    const auto feld = ziffernfeldBei(text, f.x, breite);
    ASSERT_EQ(feld.has_value(), f.feld.has_value());
    if (!feld) continue;
    EXPECT_EQ(feld->links, f.feld->links);
    EXPECT_EQ(feld->rechts, f.feld->rechts);
    EXPECT_EQ(feld->stellenwert, f.feld->stellenwert);
  }
}

Raddrehung winkel(int achtel, bool invertiert = false) { return {achtel, false, 0, invertiert}; }
Raddrehung pixel(int px) { return {0, true, px, false}; }

// Each row turns on the same Rasten as the one before it.
TEST(Skalenrad, DeltasAddUpToWholeNotchesPerPlace) {
  struct Fall {
    const char* was;
    Raddrehung drehung;
    std::int32_t stelle;
    int rasten;
  };
  const Fall faelle[] = {
      {"a common wheel's notch", winkel(120), 10, 1},
      {"two notches at once", winkel(-240), 10, -2},
      {"a third", winkel(40), 10, 0},
      {"two thirds", winkel(40), 10, 0},
      {"three thirds: one notch", winkel(40), 10, 1},
      {"100 of 120", winkel(100), 10, 0},
      {"then 260: 360, three notches", winkel(260), 10, 3},
      {"pixels only: 5 of 15", pixel(-5), 10, 0},
      {"10 of 15", pixel(-5), 10, 0},
      {"15 pixels: a notch", pixel(-5), 10, -1},
      {"100 over the tens", winkel(100), 10, 0},
      {"100 over the units does not finish it", winkel(100), 1, 0},
      {"20 more over the units does", winkel(20), 1, 1},
      {"100 as steps", winkel(100), 0, 0},
      {"back over a digit starts again", winkel(100), 1, 0},
      {"down and up again", winkel(-100), 1, 0},
      {"a horizontal turn only", winkel(0), 1, 0},
      {"inverted deltas turn as the hand does", winkel(-120, true), 1, 1},
      {"... also down", winkel(120, true), 1, -1},
      {"an angle wins over pixels", {120, false, -15, false}, 1, 1},
  };
  Rasten rasten;
  for (const Fall& f : faelle) EXPECT_EQ(rasten.drehen(f.drehung, f.stelle), f.rasten) << f.was;
}

}  // namespace
