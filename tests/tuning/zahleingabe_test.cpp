// SPDX-License-Identifier: GPL-3.0-or-later
#include "tuning/zahleingabe.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tuning/fehler.h"

namespace {

struct Fall {
  const char* text;
  std::optional<std::int32_t> wert;  // nullopt: not accepted
};

TEST(Zahleingabe, AcceptsExactlyTheNumberSyntax) {
  const Fall faelle[] = {
      {"14000000", 14000000},
      {" 14000000", 14000000},
      {"   7000000", 7000000},
      {"+5", 5},
      {"-150", -150},
      {"000123", 123},
      {"-2147483648", -2147483648},
      {"2147483647", 2147483647},
      {"$D59F80", 14000000},
      {"xD59F80", 14000000},
      {"Xd59f80", 14000000},
      {"0X10", 16},
      {"0x10", 16},
      {"$FFFFFFFF", -1},
      {"$80000000", -2147483647 - 1},
      {"$000000010", 16},
      {"0", 0},
      // Rejected.
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"14000000 ", std::nullopt},
      {"14.000.000", std::nullopt},
      {"1.800.000", std::nullopt},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"$", std::nullopt},
      {"0x", std::nullopt},
      {"-0x10", std::nullopt},
      {"+$10", std::nullopt},
      {"$100000000", std::nullopt},
      {"$G", std::nullopt},
      {"\t5", std::nullopt},
      {"5\t", std::nullopt},
      {"- 5", std::nullopt},
      {"12a", std::nullopt},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(zahlLesen(f.text), f.wert) << "'" << f.text << "'";
  }
}

TEST(Zahleingabe, RejectionQuotesTheTextAsPassed) {
  EXPECT_EQ(strToInt(" -42"), -42);
  for (const std::string text : {"14000000 ", "14.000.000", ""}) {
    try {
      strToInt(text);
      ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const EKonvertierung& e) {
      EXPECT_EQ(std::string(e.what()), "'" + text + "' ist kein gültiger Integerwert");
    }
  }
}

}  // namespace
