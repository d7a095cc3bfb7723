// SPDX-License-Identifier: GPL-3.0-or-later
#include "leinwand.h"

#include <algorithm>
#include <cmath>

Leinwand::Leinwand(int breite, int hoehe, Farbe grund, int abtastungProAchse,
                   double massstab)
    : breite_(breite),
      hoehe_(hoehe),
      abtastung_(abtastungProAchse),
      massstab_(massstab),
      pixel_(static_cast<std::size_t>(breite) * static_cast<std::size_t>(hoehe),
             grund) {}

void Leinwand::malen(const Rahmen& rahmen, const Form& form,
                     const Schattierung& ton) {
  const int x0 =
      std::max(0, static_cast<int>(std::floor(rahmen.links * massstab_)));
  const int y0 =
      std::max(0, static_cast<int>(std::floor(rahmen.oben * massstab_)));
  const int x1 =
      std::min(breite_, static_cast<int>(std::ceil(rahmen.rechts * massstab_)));
  const int y1 =
      std::min(hoehe_, static_cast<int>(std::ceil(rahmen.unten * massstab_)));
  const double proben = abtastung_ * abtastung_;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      // Each sample lays its colour over the pixel; the sum of those layers,
      // divided by the sample count, is the pixel's new value.
      Farbe summe;
      double deckung = 0;
      for (int sy = 0; sy < abtastung_; ++sy) {
        for (int sx = 0; sx < abtastung_; ++sx) {
          const double px = (x + (sx + 0.5) / abtastung_) / massstab_;
          const double py = (y + (sy + 0.5) / abtastung_) / massstab_;
          if (!form(px, py)) continue;
          const Ton t = ton(px, py);
          summe.r += t.farbe.r * t.deckkraft;
          summe.g += t.farbe.g * t.deckkraft;
          summe.b += t.farbe.b * t.deckkraft;
          deckung += t.deckkraft;
        }
      }
      if (deckung == 0) continue;
      Farbe& p = pixel_[static_cast<std::size_t>(y) * breite_ + x];
      const double rest = 1 - deckung / proben;
      p = {p.r * rest + summe.r / proben, p.g * rest + summe.g / proben,
           p.b * rest + summe.b / proben};
    }
  }
}

Rgb Leinwand::rgb(int x, int y) const {
  const Farbe& p = pixel_[static_cast<std::size_t>(y) * breite_ + x];
  const auto kanal = [](double v) {
    return static_cast<std::uint8_t>(
        std::lround(std::clamp(v, 0.0, 1.0) * 255));
  };
  return {kanal(p.r), kanal(p.g), kanal(p.b)};
}
