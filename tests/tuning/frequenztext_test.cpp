// SPDX-License-Identifier: GPL-3.0-or-later
#include "tuning/frequenztext.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "texte/zahlform.h"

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

TEST(Inttostrdez, EnglishGroupsTheSameWayWithCommas) {
  const Fall faelle[] = {
      {999, "999"},
      {1000, "1,000"},
      {14074000, "14,074,000"},
      {1234567890, "1234,567,890"},
      {-123456, "-123,456"},
      {std::numeric_limits<std::int32_t>::min(), "-2147,483,648"},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(inttostrdez(f.wert, Sprache::englisch), f.text) << f.wert;
  }
}

// The dial and the calibration dialog's figures write a number alike in
// each language.
TEST(Inttostrdez, GroupsAsTheOtherNumbersOfItsLanguage) {
  for (const Sprache sprache : {Sprache::deutsch, Sprache::englisch}) {
    for (const std::int32_t wert : {0, 999, 1000, 125000000, 999999999, -14074000}) {
      EXPECT_EQ(inttostrdez(wert, sprache), zahlText(wert, sprache)) << wert;
    }
  }
}

TEST(Anzeigetexte, DialVfoAndIfButton) {
  EXPECT_EQ(skalaText(14123456), "14.123.456 Hz");
  EXPECT_EQ(vfoText(5000000), "VFO = 5.000.000 Hz");
  EXPECT_EQ(vfoText(-2000000), "VFO = -2.000.000 Hz");
  EXPECT_EQ(zfKnopfText(9000000).in(Sprache::deutsch), "&ZF = 9.000.000 Hz");
}

// The language in force writes the texts; the IF caption is a value that
// each language words with its own mark.
TEST(Anzeigetexte, InEnglishWithCommas) {
  spracheSetzen(Sprache::englisch);
  EXPECT_EQ(skalaText(14074000), "14,074,000 Hz");
  EXPECT_EQ(vfoText(5074000), "VFO = 5,074,000 Hz");
  spracheSetzen(Sprache::deutsch);
  const Meldung zf = zfKnopfText(9000000);
  EXPECT_EQ(zf.in(Sprache::englisch), "&IF = 9,000,000 Hz");
  EXPECT_EQ(zf.in(Sprache::deutsch), "&ZF = 9.000.000 Hz");
  EXPECT_EQ(zf, zfKnopfText(9000000));
  EXPECT_FALSE(zf == zfKnopfText(9000001));
}

}  // namespace
