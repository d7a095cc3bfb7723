// SPDX-License-Identifier: GPL-3.0-or-later
#include "tuning/frequenztext.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

struct Fall {
  std::int32_t wert;
  const char* text;
};

TEST(Inttostrdez, GroupsAtMostTwice) {
  const Fall faelle[] = {
      {0, "0"},
      {7, "7"},
      {999, "999"},
      {1000, "1.000"},
      {123456, "123.456"},
      {1234567, "1.234.567"},
      {14123456, "14.123.456"},
      {999999999, "999.999.999"},
      {1000000000, "1000.000.000"},
      {1234567890, "1234.567.890"},
      {2147483647, "2147.483.647"},
      // Negative values: the sign, then the digits grouped as for positive.
      {-1, "-1"},
      {-123, "-123"},
      {-1234, "-1.234"},
      {-123456, "-123.456"},
      {-2000000, "-2.000.000"},
      {-123456789, "-123.456.789"},
      {-1234567890, "-1234.567.890"},
      {std::numeric_limits<std::int32_t>::min(), "-2147.483.648"},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(inttostrdez(f.wert), f.text) << f.wert;
  }
}

TEST(Anzeigetexte, DialVfoAndIfButton) {
  EXPECT_EQ(skalaText(14123456), "14.123.456 Hz");
  EXPECT_EQ(vfoText(5000000), "VFO = 5.000.000 Hz");
  EXPECT_EQ(vfoText(-2000000), "VFO = -2.000.000 Hz");
  EXPECT_EQ(zfKnopfText(9000000).in(Sprache::deutsch), "&ZF = 9.000.000 Hz");
}

}  // namespace
