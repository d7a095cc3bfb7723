// SPDX-License-Identifier: GPL-3.0-or-later
#include "tuning/zahleingabe.h"

#include <algorithm>

#include "tuning/fehler.h"

namespace {

int ziffernwert(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}

// Digits of the given base up to the end of the text; nullopt when there are
// none, when any other character follows, or when the value exceeds grenze.
std::optional<std::uint64_t> ziffernLesen(std::string_view ziffern, int basis,
                                          std::uint64_t grenze) {
  if (ziffern.empty()) return std::nullopt;
  std::uint64_t wert = 0;
  for (char c : ziffern) {
    const int z = ziffernwert(c);
    if (z >= basis) return std::nullopt;
    wert = wert * static_cast<std::uint64_t>(basis) + static_cast<std::uint64_t>(z);
    if (wert > grenze) return std::nullopt;
  }
  return wert;
}

}  // namespace

std::optional<std::int32_t> zahlLesen(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));

  std::size_t hexPrefix = 0;
  if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) {
    hexPrefix = 1;
  } else if (text.starts_with("0x") || text.starts_with("0X")) {
    hexPrefix = 2;
  }
  if (hexPrefix > 0) {
    const auto wert = ziffernLesen(text.substr(hexPrefix), 16, 0xFFFFFFFFu);
    if (!wert) return std::nullopt;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(*wert));
  }

  const bool negativ = text.starts_with('-');
  if (negativ || text.starts_with('+')) text.remove_prefix(1);
  const std::uint64_t grenze = negativ ? 2147483648u : 2147483647u;
  const auto wert = ziffernLesen(text, 10, grenze);
  if (!wert) return std::nullopt;
  const auto betrag = static_cast<std::int64_t>(*wert);
  return static_cast<std::int32_t>(negativ ? -betrag : betrag);
}

std::int32_t strToInt(const std::string& text) {
  const auto wert = zahlLesen(text);
  if (!wert) throw EKonvertierung(text);
  return *wert;
}
