// SPDX-License-Identifier: GPL-3.0-or-later
#include "tuning/abstimmwort.h"

#include <cmath>

#include "tuning/fehler.h"

std::int32_t vfoFrequenz(std::int32_t skala, bool zfEin, bool zfAddieren,
                         std::int32_t zwischenfrequenz) {
  if (!zfEin) return skala;
  const auto s = static_cast<std::uint32_t>(skala);
  const auto zf = static_cast<std::uint32_t>(zwischenfrequenz);
  return static_cast<std::int32_t>(zfAddieren ? s + zf : s - zf);
}

std::uint32_t abstimmwort(std::int32_t vfo, std::int32_t takt) {
  if (takt == 0) throw EGleitkommaDivision();
  const double r = 4294967296.0 / static_cast<double>(takt);
  const double p = r * static_cast<double>(vfo);
  // |p| <= 2^63 for every 32-bit clock and frequency, so it fits an int64;
  // nearbyint rounds an exact half to the even neighbour.
  const auto gerundet = static_cast<std::int64_t>(std::nearbyint(p));
  return static_cast<std::uint32_t>(gerundet);
}

Abstimmnachricht abstimmnachricht(std::uint32_t wort) {
  return {static_cast<std::uint8_t>(wort), static_cast<std::uint8_t>(wort >> 8),
          static_cast<std::uint8_t>(wort >> 16),
          static_cast<std::uint8_t>(wort >> 24), kBefehlsbyte};
}
