// SPDX-License-Identifier: GPL-3.0-or-later
#include "speicher/baender.h"

#include <array>
#include <string>

#include "tuning/tabellen.h"

namespace {

struct Grenzen {
  std::int64_t von, bis;
};

// The widest allocation of the three regions: a memory from an American
// list still finds its band item.
constexpr std::array<Grenzen, 9> kGrenzen{{
    {1800000, 2000000},
    {3500000, 4000000},
    {7000000, 7300000},
    {10100000, 10150000},
    {14000000, 14350000},
    {18068000, 18168000},
    {21000000, 21450000},
    {24890000, 24990000},
    {28000000, 29700000},
}};
static_assert(kGrenzen.size() == kBaender.size());

std::string ohneLeerzeichen(std::string_view text) {
  std::string s;
  for (const char c : text) {
    if (c == ' ' || c == '\t') continue;
    s += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return s;
}

}  // namespace

int bandFuer(std::int64_t hz) {
  for (std::size_t i = 0; i < kGrenzen.size(); ++i) {
    if (hz >= kGrenzen[i].von && hz <= kGrenzen[i].bis) return static_cast<int>(i);
  }
  return -1;
}

std::optional<int> bandAusText(std::string_view text) {
  const std::string gesucht = ohneLeerzeichen(text);
  for (std::size_t i = 0; i < kBaender.size(); ++i) {
    if (ohneLeerzeichen(kBaender[i].beschriftung) == gesucht) return static_cast<int>(i);
  }
  return std::nullopt;
}
