// SPDX-License-Identifier: GPL-3.0-or-later
#include "ico.h"

#include "dib.h"

Bytes icoDatei(const Indexbild& bild) {
  const Bytes inhalt = dib(bild, 4, true);
  Bytes b;
  le16(b, 0);  // ICONDIR: reserved
  le16(b, 1);  // icon, not cursor
  le16(b, 1);  // one image
  // ICONDIRENTRY
  b.push_back(static_cast<std::uint8_t>(bild.breite));
  b.push_back(static_cast<std::uint8_t>(bild.hoehe));
  b.push_back(16);  // colours
  b.push_back(0);   // reserved
  le16(b, 1);       // planes
  le16(b, 4);       // bits per pixel
  le32(b, static_cast<std::uint32_t>(inhalt.size()));
  le32(b, 6 + 16);  // the image follows the directory
  b.insert(b.end(), inhalt.begin(), inhalt.end());
  return b;
}
