// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The sender's cases that both platforms check the same way: on Linux
// tests/serial/sendeleitung_test.cpp runs them on a pty, on Windows the
// Windows test program sends (tests/windows/sendeleitung_test.cpp) and
// tests/wine/port_test.cpp reads the pty behind COM2 and checks.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string_view>
#include <vector>

#include "serial/sendeleitung.h"

// Message number n: its number in the word bytes, then 'P'.
inline std::vector<std::uint8_t> nummernNachricht(std::uint32_t n) {
  return {static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8),
          static_cast<std::uint8_t>(n >> 16), static_cast<std::uint8_t>(n >> 24), 0x50};
}

inline Nachricht alsNachricht(std::uint32_t n) {
  const auto bytes = nummernNachricht(n);
  Nachricht ganz;
  std::copy(bytes.begin(), bytes.end(), ganz.begin());
  return ganz;
}

// The numbers of the messages in what arrived; fails on a cut or mixed one.
inline std::vector<std::uint32_t> nachrichtenNummern(const std::vector<std::uint8_t>& bytes) {
  std::vector<std::uint32_t> liste;
  EXPECT_EQ(bytes.size() % kNachrichtLaenge, 0u);
  for (std::size_t i = 0; i + kNachrichtLaenge <= bytes.size(); i += kNachrichtLaenge) {
    EXPECT_EQ(bytes[i + 4], 0x50) << "at byte " << i;
    liste.push_back(static_cast<std::uint32_t>(bytes[i] | bytes[i + 1] << 8 | bytes[i + 2] << 16 |
                                               bytes[i + 3] << 24));
  }
  return liste;
}

// Messages 1..anzahl sent as fast as the caller can on COM2 at 9600 bit/s,
// the port first filled by the test until it took nothing more (vollerPort:
// nobody reads it), then read.
struct Sendefall {
  const char* name;
  bool vollerPort;
  std::uint32_t anzahl;
  std::size_t hoechstens;  // messages that arrive (after the test's filling)
  friend void PrintTo(const Sendefall& f, std::ostream* os) { *os << f.name; }
};

inline constexpr Sendefall kSendefaelle[] = {
    // A message that finds the line free goes out whole, and nothing else.
    {"FreeLineOneMessage", false, 1, 1},
    // Far faster than the line carries: the first goes out at once, the ones
    // the line could not take yet are replaced by newer ones, the last one
    // arrives, and no message is cut or mixed.
    {"FasterThanTheLineTheNewestWins", false, 200, 19},
    // A port that takes no more: the caller never waits, and once the
    // reader comes the newest message follows the old bytes whole.
    {"PortThatTakesNothing", true, 1000, 9},
    // A single message the full port would not take goes out once there is
    // room, with nothing after it.
    {"FullPortOneMessage", true, 1, 1},
};

inline const Sendefall* sendefall(std::string_view name) {
  for (const Sendefall& f : kSendefaelle) {
    if (name == f.name) return &f;
  }
  return nullptr;
}

// What arrived after the test's filling: whole messages, rising, ending on
// the last one, starting with the first where the line was free.
inline void sendefallPruefen(const Sendefall& f, const std::vector<std::uint8_t>& bytes) {
  const std::vector<std::uint32_t> angekommen = nachrichtenNummern(bytes);
  ASSERT_FALSE(angekommen.empty());
  if (!f.vollerPort) EXPECT_EQ(angekommen.front(), 1u);
  EXPECT_EQ(angekommen.back(), f.anzahl);
  EXPECT_LE(angekommen.size(), f.hoechstens);
  EXPECT_TRUE(std::is_sorted(angekommen.begin(), angekommen.end()));
  EXPECT_TRUE(std::adjacent_find(angekommen.begin(), angekommen.end()) == angekommen.end());
}
