// SPDX-License-Identifier: GPL-3.0-or-later
#include "png.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// The CRC-32 that PNG uses, a byte at a time. The table is built on the first call and holds the
// effect of eight shift steps for each byte value, lowest bit first.
std::uint32_t crc32(const std::uint8_t* daten, std::size_t laenge) {
  static const std::array<std::uint32_t, 256> tabelle = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < laenge; ++i)
    c = tabelle[(c ^ daten[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::uint32_t adler32(const Bytes& daten) {
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t d : daten) {
    // 65521 is the largest prime below 65536, so both sums stay within 16 bits and can share the
    // result.
    a = (a + d) % 65521;
    b = (b + a) % 65521;
  }
  return b << 16 | a;
}

void abschnitt(Bytes& datei, std::string_view typ, const Bytes& inhalt) {
  be32(datei, static_cast<std::uint32_t>(inhalt.size()));
  // The length counts the content only, while the checksum also covers the type, so its start is
  // marked here, after the length.
  const std::size_t anfang = datei.size();
  datei.insert(datei.end(), typ.begin(), typ.end());
  datei.insert(datei.end(), inhalt.begin(), inhalt.end());
  be32(datei, crc32(datei.data() + anfang, datei.size() - anfang));
}

// A zlib stream of stored deflate blocks, each at most 65535 bytes.
Bytes zlibGespeichert(const Bytes& roh) {
  Bytes z{0x78, 0x01};
  std::size_t pos = 0;
  // Runs at least once, so that empty data still gets a final block. 70000 bytes become two
  // blocks, of 65535 and 4465 bytes.
  do {
    const std::size_t n = std::min<std::size_t>(65535, roh.size() - pos);
    z.push_back(pos + n == roh.size() ? 1 : 0);  // BFINAL; BTYPE 00 = stored
    le16(z, static_cast<std::uint16_t>(n));
    le16(z, static_cast<std::uint16_t>(~n));
    z.insert(z.end(), roh.begin() + static_cast<std::ptrdiff_t>(pos),
             roh.begin() + static_cast<std::ptrdiff_t>(pos + n));
    pos += n;
  } while (pos < roh.size());
  // The checksum is taken over the raw data, not over the blocks.
  be32(z, adler32(roh));
  return z;
}

}  // namespace

Bytes pngDatei(const Leinwand& bild) {
  Bytes roh;
  // Every row starts with its filter byte, so 32 x 32 pixels make 32 * (1 + 96) = 3104 bytes.
  for (int y = 0; y < bild.hoehe(); ++y) {
    roh.push_back(0);  // filter "none"
    for (int x = 0; x < bild.breite(); ++x) {
      const Rgb c = bild.rgb(x, y);
      roh.insert(roh.end(), {c.r, c.g, c.b});
    }
  }

  Bytes kopf;
  be32(kopf, static_cast<std::uint32_t>(bild.breite()));
  be32(kopf, static_cast<std::uint32_t>(bild.hoehe()));
  // 8 bits per channel, RGB, deflate, standard filters, not interlaced
  kopf.insert(kopf.end(), {8, 2, 0, 0, 0});

  Bytes datei{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  abschnitt(datei, "IHDR", kopf);
  abschnitt(datei, "IDAT", zlibGespeichert(roh));
  abschnitt(datei, "IEND", {});
  return datei;
}
