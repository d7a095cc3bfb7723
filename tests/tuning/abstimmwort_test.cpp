// SPDX-License-Identifier: GPL-3.0-or-later
#include "tuning/abstimmwort.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "tuning/fehler.h"

namespace {

using Nachricht = std::array<std::uint8_t, 5>;

struct Fall {
  const char* name;
  std::int32_t skala;
  bool zfEin;
  bool zfAddieren;
  std::int32_t vfo;
  Nachricht bytes;
};

// Clock 100 MHz, IF 9 MHz.
TEST(Abstimmwort, WorkedExamples) {
  const Fall faelle[] = {
      {"IF subtracted", 14000000, true, false, 5000000, {0xCD, 0xCC, 0xCC, 0x0C, 0x50}},
      {"IF added", 1800000, true, true, 10800000, {0x54, 0xE3, 0xA5, 0x1B, 0x50}},
      {"IF off", 14000000, false, true, 14000000, {0x3D, 0x0A, 0xD7, 0x23, 0x50}},
      {"at the limit", 35000000, false, false, 35000000, {0x9A, 0x99, 0x99, 0x59, 0x50}},
      {"zero", 0, false, false, 0, {0x00, 0x00, 0x00, 0x00, 0x50}},
      {"30 m subtracted", 10100000, true, false, 1100000, {0x60, 0xE5, 0xD0, 0x02, 0x50}},
      {"30 m added", 10100000, true, true, 19100000, {0x42, 0x60, 0xE5, 0x30, 0x50}},
      // Words outside 0 .. 2^31-1 go out as their own four bytes.
      {"negative VFO", 7000000, true, false, -2000000, {0xAE, 0x47, 0xE1, 0xFA, 0x50}},
      {"above half the clock", 60000000, false, false, 60000000, {0x9A, 0x99, 0x99, 0x99, 0x50}},
  };
  for (const auto& f : faelle) {
    const std::int32_t v = vfoFrequenz(f.skala, f.zfEin, f.zfAddieren, 9000000);
    EXPECT_EQ(v, f.vfo) << f.name;
    EXPECT_EQ(abstimmnachricht(abstimmwort(v, 100000000)), f.bytes) << f.name;
  }
}

TEST(Abstimmwort, VfoFrequencyWrapsAt32Bits) {
  EXPECT_EQ(vfoFrequenz(2147483647, true, true, 1), -2147483647 - 1);
  EXPECT_EQ(vfoFrequenz(-2147483647 - 1, true, false, 1), 2147483647);
}

TEST(Abstimmwort, ExactHalvesRoundToEven) {
  // Clock and frequency whose product 2^32/clock * vfo is, as a double,
  // exactly 4352485803764.5 and 819419377561.5.
  EXPECT_EQ(abstimmwort(1224074256, 1207898), 0x645EC6F4u);
  EXPECT_EQ(abstimmwort(1717937921, 9004531), 0xC9336F9Au);
}

TEST(Abstimmwort, ClockZeroIsAFloatingPointDivisionError) {
  try {
    abstimmwort(5000000, 0);
    FAIL() << "no error";
  } catch (const EGleitkommaDivision& e) {
    EXPECT_STREQ(e.what(), "Gleitkommadivision durch Null");
  }
}

}  // namespace
