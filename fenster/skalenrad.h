// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

#include "texte/text.h"

// The mouse wheel over the "Frequenz" group turns the dial like a knob: over
// a digit of the dial text each notch moves the frequency by that digit's
// place value, elsewhere in the group by one step. What the window shows of
// it, without the window: which place lies under a point of the text, and
// how the wheel's deltas add up to notches.

// The mark under the digit the wheel turns: the selection colour at this
// opacity (of 255), a light tint on which the digit stays black.
inline constexpr int kMarkenDeckung = 64;

// The group's tooltip.
inline constexpr Text kSkalenradHinweis = VFO_TEXT(
    "Skalenrad", "Mausrad: über einer Ziffer ändert jede Raste diese Stelle, sonst einen Schritt");

// One place of the dial text: where it stands, from the start of the text
// in the unit of the characters' widths, and its value in Hz.
struct Ziffernfeld {
  int links;
  int rechts;  // first point beyond it
  std::int32_t stellenwert;
};

namespace skalenrad_detail {
inline constexpr int kMaxStellen = 10;  // 2147483647 has ten digits
inline bool istZiffer(char c) { return c >= '0' && c <= '9'; }
}  // namespace skalenrad_detail

// The place at x in the dial text (up to the first blank), each character
// breiteVon(c) wide: one of its digits (the group dots are no digits), or
// just before the leading digit, in a field of that digit's width, the next
// place up while that fits in 32 bits. With a width of 1 for every
// character, x is the character's position. Summed widths of single
// characters: a wheel event must not lay out the whole text again, and the
// digits of the dial fonts are not kerned.
template <typename Breite>
std::optional<Ziffernfeld> ziffernfeldBei(std::string_view text, int x, Breite breiteVon) {
  using namespace skalenrad_detail;
  const std::size_t ende = std::min(text.find(' '), text.size());
  int ziffern = 0;
  for (std::size_t i = 0; i < ende; ++i) ziffern += istZiffer(text[i]);
  if (ziffern == 0 || ziffern > kMaxStellen) return std::nullopt;

  std::int32_t stelle = 1;
  for (int k = 1; k < ziffern; ++k) stelle *= 10;
  bool erste = true;
  int links = 0;
  for (std::size_t i = 0; i < ende; ++i) {
    const int breite = breiteVon(text[i]);
    if (istZiffer(text[i])) {
      if (erste && ziffern < kMaxStellen && x >= links - breite && x < links)
        return Ziffernfeld{links - breite, links, stelle * 10};
      erste = false;
      if (x >= links && x < links + breite) return Ziffernfeld{links, links + breite, stelle};
      stelle /= 10;
    }
    links += breite;
  }
  return std::nullopt;
}

// What the wheel reported for one event.
struct Raddrehung {
  int winkel;        // vertical, eighths of a degree; positive away from the user
  bool ohneWinkel;   // no angle at all (a touchpad that reports pixels only)
  int pixel;         // vertical, pixels
  bool invertiert;   // the system inverts the deltas ("natural" scrolling)
};

// Adds the wheel's deltas up to whole notches of a common wheel (15
// degrees), the rest kept for the place it was turned on: a part turned
// over one digit does not finish a notch on another. The knob follows the
// wheel as a hand turns it, also where the deltas are inverted.
class Rasten {
 public:
  // The whole notches (positive: up) that `drehung` completes at place
  // `stelle` (0: whole steps), often 0.
  int drehen(const Raddrehung& drehung, std::int32_t stelle);

 private:
  int rest_ = 0;                 // turned toward the next notch, eighths of a degree
  std::int32_t restStelle_ = 0;  // the place rest_ was turned on
};
