// SPDX-License-Identifier: GPL-3.0-or-later
#include "bmp.h"

#include "dib.h"

Bytes bmpDatei(const Indexbild& bild) {
  const Bytes inhalt = dib(bild, 8, false);
  constexpr std::uint32_t kopf = 14;
  constexpr std::uint32_t vorPixeln = kopf + 40 + 256 * 4;
  Bytes b{'B', 'M'};
  le32(b, static_cast<std::uint32_t>(kopf + inhalt.size()));
  le32(b, 0);  // reserved
  le32(b, vorPixeln);
  b.insert(b.end(), inhalt.begin(), inhalt.end());
  return b;
}
