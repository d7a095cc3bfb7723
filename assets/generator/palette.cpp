// SPDX-License-Identifier: GPL-3.0-or-later
#include "palette.h"

#include <algorithm>
#include <unordered_map>

namespace {

// Packs a colour into one number, so that different colours get different keys in the hash maps:
// {1, 2, 3} becomes 0x010203.
std::uint32_t packen(Rgb c) {
  return static_cast<std::uint32_t>(c.r) << 16 | c.g << 8 | c.b;
}

// Squared distance; the root is left out because the results are only compared with each other.
// The largest, 3 * 255 * 255 = 195075, fits an int.
int abstand(Rgb a, Rgb b) {
  const int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
  return dr * dr + dg * dg + db * db;
}

int kanal(Rgb c, int k) { return k == 0 ? c.r : k == 1 ? c.g : c.b; }

struct Eintrag {
  Rgb farbe;
  long anzahl;
};

// A box of median cut: a range of the colour table.
struct Kiste {
  std::size_t anfang, ende;
  double fehler;  // squared deviation from the box's mean, over all pixels
  int achse;      // the channel with the widest spread
};

// Measures the half-open range [anfang, ende), which must not be empty, since the sums are divided
// by the pixel count. Each colour weighs as much as the pixels that have it.
Kiste vermessen(const std::vector<Eintrag>& tabelle, std::size_t anfang,
                std::size_t ende) {
  Kiste k{anfang, ende, 0, 0};
  double beste = -1;
  for (int a = 0; a < 3; ++a) {
    double n = 0, s = 0, q = 0;
    for (std::size_t i = anfang; i < ende; ++i) {
      const double v = kanal(tabelle[i].farbe, a);
      n += tabelle[i].anzahl;
      s += v * tabelle[i].anzahl;
      q += v * v * tabelle[i].anzahl;
    }
    // Sum of squared deviations without a second pass for the mean. Values 0 three times and 10
    // once give n = 4, s = 10, q = 100 and so 100 - 100 / 4 = 75.
    const double abweichung = q - s * s / n;
    k.fehler += abweichung;
    if (abweichung > beste) {
      beste = abweichung;
      k.achse = a;
    }
  }
  return k;
}

Rgb mittel(const std::vector<Eintrag>& tabelle, const Kiste& k) {
  double n = 0, r = 0, g = 0, b = 0;
  for (std::size_t i = k.anfang; i < k.ende; ++i) {
    n += tabelle[i].anzahl;
    r += tabelle[i].farbe.r * static_cast<double>(tabelle[i].anzahl);
    g += tabelle[i].farbe.g * static_cast<double>(tabelle[i].anzahl);
    b += tabelle[i].farbe.b * static_cast<double>(tabelle[i].anzahl);
  }
  const auto runden = [n](double v) {
    return static_cast<std::uint8_t>(v / n + 0.5);
  };
  return {runden(r), runden(g), runden(b)};
}

std::vector<Eintrag> haeufigkeiten(const Leinwand& bild, Rgb ausser) {
  std::unordered_map<std::uint32_t, Eintrag> zaehler;
  for (int y = 0; y < bild.hoehe(); ++y) {
    for (int x = 0; x < bild.breite(); ++x) {
      const Rgb c = bild.rgb(x, y);
      if (c == ausser) continue;
      auto [it, neu] = zaehler.try_emplace(packen(c), Eintrag{c, 0});
      ++it->second.anzahl;
    }
  }
  std::vector<Eintrag> tabelle;
  for (const auto& [schluessel, e] : zaehler) tabelle.push_back(e);
  // A fixed order keeps the output the same from run to run.
  std::sort(
      tabelle.begin(), tabelle.end(),
      [](const Eintrag& a, const Eintrag& b) { return a.farbe < b.farbe; });
  return tabelle;
}

}  // namespace

// Indexes are stored in one byte, so the palette may hold at most 256 entries.
Indexbild aufPalette(const Leinwand& bild, const std::vector<Rgb>& palette) {
  Indexbild ergebnis{bild.breite(), bild.hoehe(), palette, {}};
  std::unordered_map<std::uint32_t, std::uint8_t> gefunden;
  for (int y = 0; y < bild.hoehe(); ++y) {
    for (int x = 0; x < bild.breite(); ++x) {
      const Rgb c = bild.rgb(x, y);
      auto [it, neu] = gefunden.try_emplace(packen(c), 0);
      if (neu) {
        std::size_t bester = 0;
        for (std::size_t i = 1; i < palette.size(); ++i) {
          // On a tie the lower index stays.
          if (abstand(c, palette[i]) < abstand(c, palette[bester])) bester = i;
        }
        it->second = static_cast<std::uint8_t>(bester);
      }
      ergebnis.pixel.push_back(it->second);
    }
  }
  return ergebnis;
}

Indexbild reduzieren(const Leinwand& bild, int farben, Rgb fest) {
  std::vector<Eintrag> tabelle = haeufigkeiten(bild, fest);
  std::vector<Kiste> kisten;
  if (!tabelle.empty()) kisten.push_back(vermessen(tabelle, 0, tabelle.size()));
  // One entry is reserved for fest: 256 colours leave room for 255 boxes.
  while (static_cast<int>(kisten.size()) < farben - 1) {
    auto groesste = std::max_element(
        kisten.begin(), kisten.end(),
        [](const Kiste& a, const Kiste& b) { return a.fehler < b.fehler; });
    // A box of one colour has no deviation. If that is the largest, no box can be divided further
    // and the palette stays smaller than asked.
    if (groesste->ende - groesste->anfang < 2) break;
    const Kiste k = *groesste;
    const auto anfang = tabelle.begin() + static_cast<std::ptrdiff_t>(k.anfang);
    const auto ende = tabelle.begin() + static_cast<std::ptrdiff_t>(k.ende);
    // Reorders only this box's range, so the ranges of the other boxes stay valid.
    std::sort(anfang, ende, [a = k.achse](const Eintrag& x, const Eintrag& y) {
      return kanal(x.farbe, a) < kanal(y.farbe, a);
    });
    // Split where half of the box's pixels lie on either side, but leave at
    // least one colour in each half.
    long gesamt = 0;
    for (auto i = anfang; i != ende; ++i) gesamt += i->anzahl;
    std::size_t mitte = k.anfang;
    // Pixel counts 5, 1, 1, 1 stop after the first colour (10 >= 8); counts 1, 1, 1, 5 stop before
    // the last, because mitte may not pass k.ende - 1.
    for (long summe = 0; mitte < k.ende - 1 && summe * 2 < gesamt; ++mitte) {
      summe += tabelle[mitte].anzahl;
    }
    mitte = std::max(mitte, k.anfang + 1);
    *groesste = vermessen(tabelle, k.anfang, mitte);
    // groesste must not be used after this, as push_back may move the boxes.
    kisten.push_back(vermessen(tabelle, mitte, k.ende));
  }
  std::vector<Rgb> palette{fest};
  for (const Kiste& k : kisten) palette.push_back(mittel(tabelle, k));
  // Pixels are assigned by distance, not by box, so one may end up with the mean of a neighbouring
  // box.
  return aufPalette(bild, palette);
}
