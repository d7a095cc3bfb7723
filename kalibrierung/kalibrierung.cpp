// SPDX-License-Identifier: GPL-3.0-or-later
#include "kalibrierung/kalibrierung.h"

#include <cstdlib>

namespace {

// Millihertz of every 32-bit frequency fit below it.
constexpr std::int64_t kMessGrenze = std::int64_t{1} << 42;

}  // namespace

double Taktvorschlag::ppm(std::int32_t alt) const {
  return static_cast<double>(takt - alt) * 1e6 / static_cast<double>(alt);
}

Taktvorschlag neuerTakt(std::int32_t takt, std::int64_t gemessen, std::int64_t erwartet) {
  if (erwartet <= 0) return {KalibrierFehler::keineVfoFrequenz, 0};
  if (takt <= 0) return {KalibrierFehler::ausserhalb, 0};
  if (erwartet > kMessGrenze || gemessen < 0 || gemessen > kMessGrenze) {
    return {KalibrierFehler::zuWeit, 0};
  }
  // new = takt + takt x (gemessen - erwartet) / erwartet. Refusing a ratio
  // beyond the limit (with a margin for the rounding) before the product
  // keeps it within 64 bits: |d| < 2^42 / 1000 and takt < 2^31.
  const std::int64_t d = gemessen - erwartet;
  if (std::llabs(d) * 1'000'000 > erwartet * (kKalibrierGrenzePpm + 1)) {
    return {KalibrierFehler::zuWeit, 0};
  }
  const std::int64_t zaehler = std::int64_t{takt} * d;
  std::int64_t schritt = zaehler / erwartet;
  const std::int64_t rest = std::llabs(zaehler % erwartet);
  if (2 * rest >= erwartet) schritt += zaehler < 0 ? -1 : 1;
  const std::int64_t neu = takt + schritt;
  if (std::llabs(neu - takt) * 1'000'000 > kKalibrierGrenzePpm * takt) {
    return {KalibrierFehler::zuWeit, 0};
  }
  if (neu < 1 || neu > INT32_MAX) return {KalibrierFehler::ausserhalb, 0};
  return {KalibrierFehler::keiner, neu};
}

std::optional<std::int64_t> millihertzLesen(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  std::int64_t ganz = 0;
  std::size_t i = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    ganz = ganz * 10 + (text[i] - '0');
    if (ganz > INT32_MAX) return std::nullopt;
  }
  if (i == 0) return std::nullopt;
  std::int64_t milli = 0;
  int stellen = 0;
  if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
    for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
      if (++stellen > 3) return std::nullopt;
      milli = milli * 10 + (text[i] - '0');
    }
  }
  if (i != text.size()) return std::nullopt;
  for (; stellen < 3; ++stellen) milli *= 10;
  return ganz * 1000 + milli;
}

double rundungsfehler(std::int64_t takt, double frequenz) {
  return 0.5 * frequenz / static_cast<double>(takt);
}
