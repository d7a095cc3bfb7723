// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse wheel over the dial of the real program, as X delivers it: wheel
// clicks are buttons 4 (up) and 5 (down) at the pointer.
#include <gtest/gtest.h>

#include <vector>

#include "programm_test.h"
#include "tuning/abstimmwort.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Where the window puts the dial, in its own pixels: the "Frequenz" group at
// (40, 16) below the menu bar, the dial text at (40, 24) inside it, its first
// digit 1 at 24 point (some 18 pixels wide). The menu bar is 18 to 30 pixels
// high, so one height hits the digits whatever its size.
constexpr int kZeile = 82;
constexpr int kErsteZiffer = 40 + 40 + 8;
constexpr int kGruppeRechts = 40 + 353 - 12;  // right in the group, beyond " Hz"

// The message for a dial frequency on 30 m, where the built-in IF of 9 MHz is added.
Bytes nachricht(std::int32_t skala) {
  const auto n = abstimmnachricht(abstimmwort(skala + 9000000, 100000000));
  return Bytes(n.begin(), n.end());
}

class Rad : public ProgrammTest {};

TEST_F(Rad, ClicksOverTheLeadingDigitTurnItsPlaceElsewhereInTheGroupOneStep) {
  VfoLauf vfo(ports, optionen());
  ASSERT_EQ(ports[1].lesen(5), nachricht(10100000));
  const Window w = x.fenster(vfo.pid(), kTitel);
  ASSERT_NE(w, 0u);

  x.rad(w, kErsteZiffer, kZeile, 1);  // the ten-megahertz digit
  EXPECT_EQ(ports[1].lesen(5), nachricht(20100000));
  x.rad(w, kGruppeRechts, kZeile, -2);  // two steps of 100 Hz down
  EXPECT_EQ(ports[1].lesen(10), [] {
    Bytes b = nachricht(20099900);
    const Bytes zweite = nachricht(20099800);
    b.insert(b.end(), zweite.begin(), zweite.end());
    return b;
  }());
  x.rad(w, kErsteZiffer, kZeile, -1);
  EXPECT_EQ(ports[1].lesen(5), nachricht(10099800));
  EXPECT_TRUE(ports[1].alles().empty());
}

}  // namespace
