// SPDX-License-Identifier: GPL-3.0-or-later
#include "zahl_modell.h"

#include <bit>
#include <charconv>
#include <initializer_list>
#include <system_error>

namespace {

// from_chars over the whole text, or nothing.
template <typename T>
std::optional<T> ganzLesen(std::string_view text, int basis) {
  T wert{};
  const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert, basis);
  if (fehler != std::errc{} || ende != text.data() + text.size()) return std::nullopt;
  return wert;
}

bool istZiffer(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<std::int32_t> zahlModell(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);

  for (const std::string_view praefix : {"$", "x", "X", "0x", "0X"}) {
    if (!text.starts_with(praefix)) continue;
    // from_chars takes no sign for an unsigned type.
    const auto bits = ganzLesen<std::uint32_t>(text.substr(praefix.size()), 16);
    if (!bits) return std::nullopt;
    return std::bit_cast<std::int32_t>(*bits);
  }

  std::string_view ziffern = text;
  if (ziffern.starts_with('+') || ziffern.starts_with('-')) ziffern.remove_prefix(1);
  if (ziffern.empty() || !istZiffer(ziffern.front())) return std::nullopt;
  // from_chars knows "-" but not "+".
  return ganzLesen<std::int32_t>(text.starts_with('+') ? ziffern : text, 10);
}
