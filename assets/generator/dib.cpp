// SPDX-License-Identifier: GPL-3.0-or-later
#include "dib.h"

namespace {

// Rows are padded to whole 32-bit words.
std::uint32_t zeilenlaenge(int breite, int bits) {
  return static_cast<std::uint32_t>((breite * bits + 31) / 32 * 4);
}

}  // namespace

Bytes dib(const Indexbild& bild, int bitsProPixel, bool mitMaske) {
  const std::uint32_t farbzeile = zeilenlaenge(bild.breite, bitsProPixel);
  const std::uint32_t maskenzeile = zeilenlaenge(bild.breite, 1);
  const auto hoehe = static_cast<std::uint32_t>(bild.hoehe);
  const std::uint32_t daten =
      farbzeile * hoehe + (mitMaske ? maskenzeile * hoehe : 0);

  Bytes b;
  le32(b, 40);  // BITMAPINFOHEADER
  le32(b, static_cast<std::uint32_t>(bild.breite));
  le32(b, mitMaske ? 2 * hoehe : hoehe);  // positive: bottom row first
  le16(b, 1);                             // planes
  le16(b, static_cast<std::uint16_t>(bitsProPixel));
  le32(b, 0);  // BI_RGB
  le32(b, daten);
  le32(b, 3780);  // 96 pixels per inch, in pixels per metre
  le32(b, 3780);
  const std::uint32_t eintraege = 1u << bitsProPixel;
  le32(b, eintraege);
  le32(b, 0);  // all colours important

  for (std::uint32_t i = 0; i < eintraege; ++i) {
    const Rgb c = i < bild.palette.size() ? bild.palette[i] : Rgb{};
    b.insert(b.end(), {c.b, c.g, c.r, 0});
  }

  const int proByte = 8 / bitsProPixel;
  for (int y = bild.hoehe - 1; y >= 0; --y) {
    Bytes zeile(farbzeile, 0);
    for (int x = 0; x < bild.breite; ++x) {
      const std::uint8_t index =
          bild.pixel[static_cast<std::size_t>(y) * bild.breite + x];
      // The leftmost pixel sits in the highest bits of its byte.
      const int shift = (proByte - 1 - x % proByte) * bitsProPixel;
      zeile[static_cast<std::size_t>(x / proByte)] |=
          static_cast<std::uint8_t>(index << shift);
    }
    b.insert(b.end(), zeile.begin(), zeile.end());
  }
  if (mitMaske) b.insert(b.end(), maskenzeile * hoehe, 0);
  return b;
}
