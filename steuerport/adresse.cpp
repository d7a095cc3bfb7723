// SPDX-License-Identifier: GPL-3.0-or-later
#include "steuerport/adresse.h"

#include <cstddef>
#include <vector>

namespace {

bool leer(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view ohneRand(std::string_view text) {
  while (!text.empty() && leer(text.front())) text.remove_prefix(1);
  while (!text.empty() && leer(text.back())) text.remove_suffix(1);
  return text;
}

int ziffer(char c, int basis) {
  int wert = basis;
  if (c >= '0' && c <= '9') {
    wert = c - '0';
  } else if (c >= 'a' && c <= 'f') {
    wert = c - 'a' + 10;
  } else if (c >= 'A' && c <= 'F') {
    wert = c - 'A' + 10;
  }
  return wert < basis ? wert : -1;
}

// A number in the base its start names (0x: 16, a leading 0: 8, else 10),
// at most 32 bits.
std::optional<std::uint32_t> teilLesen(std::string_view teil) {
  int basis = 10;
  if (teil.size() > 1 && teil[0] == '0' && (teil[1] == 'x' || teil[1] == 'X')) {
    basis = 16;
    teil.remove_prefix(2);
  } else if (teil.size() > 1 && teil[0] == '0') {
    basis = 8;
  }
  if (teil.empty()) return std::nullopt;
  std::uint64_t wert = 0;
  for (const char c : teil) {
    const int z = ziffer(c, basis);
    if (z < 0) return std::nullopt;
    wert = wert * static_cast<std::uint64_t>(basis) + static_cast<std::uint64_t>(z);
    if (wert > 0xFFFFFFFFu) return std::nullopt;
  }
  return static_cast<std::uint32_t>(wert);
}

std::vector<std::string_view> teilen(std::string_view text, char trenner) {
  std::vector<std::string_view> teile;
  for (std::size_t anfang = 0;;) {
    const std::size_t ende = text.find(trenner, anfang);
    teile.push_back(text.substr(anfang, ende == std::string_view::npos ? ende : ende - anfang));
    if (ende == std::string_view::npos) return teile;
    anfang = ende + 1;
  }
}

void v4Setzen(std::uint8_t* ziel, std::uint32_t wert) {
  for (int i = 0; i < 4; ++i) ziel[i] = static_cast<std::uint8_t>(wert >> (24 - 8 * i));
}

// inet_aton's forms: "a.b.c.d", "a.b.c" (c 16 bits), "a.b" (b 24 bits), "a".
std::optional<std::uint32_t> v4Lesen(std::string_view text) {
  const std::vector<std::string_view> teile = teilen(text, '.');
  if (teile.size() > 4) return std::nullopt;
  std::uint32_t adresse = 0;
  for (std::size_t i = 0; i < teile.size(); ++i) {
    const std::optional<std::uint32_t> wert = teilLesen(teile[i]);
    if (!wert) return std::nullopt;
    const bool letzter = i + 1 == teile.size();
    const unsigned bits = letzter ? 8 * static_cast<unsigned>(4 - i) : 8;
    if (bits < 32 && *wert >> bits != 0) return std::nullopt;
    adresse = bits < 32 ? (adresse << bits) | *wert : *wert;
  }
  return adresse;
}

// Four decimal parts of 0..255 without leading zeros: the IPv4 tail of an
// IPv6 address.
std::optional<std::uint32_t> v4Streng(std::string_view text) {
  const std::vector<std::string_view> teile = teilen(text, '.');
  if (teile.size() != 4) return std::nullopt;
  std::uint32_t adresse = 0;
  for (const std::string_view teil : teile) {
    if (teil.empty() || teil.size() > 3 || (teil.size() > 1 && teil[0] == '0')) return std::nullopt;
    unsigned wert = 0;
    for (const char c : teil) {
      if (c < '0' || c > '9') return std::nullopt;
      wert = wert * 10 + static_cast<unsigned>(c - '0');
    }
    if (wert > 255) return std::nullopt;
    adresse = (adresse << 8) | wert;
  }
  return adresse;
}

// Groups of one to four hex digits separated by ':', the last one possibly an
// IPv4 address (two groups' worth); appended to gruppen.
bool gruppenLesen(std::string_view text, bool v4Erlaubt, std::vector<std::uint16_t>& gruppen) {
  if (text.empty()) return true;
  const std::vector<std::string_view> teile = teilen(text, ':');
  for (std::size_t i = 0; i < teile.size(); ++i) {
    const std::string_view teil = teile[i];
    if (v4Erlaubt && i + 1 == teile.size() && teil.find('.') != std::string_view::npos) {
      const std::optional<std::uint32_t> v4 = v4Streng(teil);
      if (!v4) return false;
      gruppen.push_back(static_cast<std::uint16_t>(*v4 >> 16));
      gruppen.push_back(static_cast<std::uint16_t>(*v4 & 0xFFFF));
      continue;
    }
    if (teil.empty() || teil.size() > 4) return false;
    unsigned wert = 0;
    for (const char c : teil) {
      const int z = ziffer(c, 16);
      if (z < 0) return false;
      wert = wert * 16 + static_cast<unsigned>(z);
    }
    gruppen.push_back(static_cast<std::uint16_t>(wert));
  }
  return true;
}

std::optional<IpAdresse> v6Lesen(std::string_view text) {
  IpAdresse ip;
  ip.v6 = true;
  if (const std::size_t prozent = text.find('%'); prozent != std::string_view::npos) {
    ip.zone = std::string(text.substr(prozent + 1));
    if (ip.zone.find('%') != std::string::npos) return std::nullopt;
    text = text.substr(0, prozent);
  }
  std::vector<std::uint16_t> vorn, hinten;
  const std::size_t luecke = text.find("::");
  if (luecke == std::string_view::npos) {
    if (!gruppenLesen(text, true, vorn) || vorn.size() != 8) return std::nullopt;
  } else {
    const std::string_view rest = text.substr(luecke + 2);
    if (rest.find("::") != std::string_view::npos) return std::nullopt;
    if (!gruppenLesen(text.substr(0, luecke), false, vorn) || !gruppenLesen(rest, true, hinten) ||
        vorn.size() + hinten.size() > 7) {
      return std::nullopt;
    }
    vorn.resize(8 - hinten.size(), 0);
    vorn.insert(vorn.end(), hinten.begin(), hinten.end());
  }
  for (std::size_t i = 0; i < 8; ++i) {
    ip.bytes[2 * i] = static_cast<std::uint8_t>(vorn[i] >> 8);
    ip.bytes[2 * i + 1] = static_cast<std::uint8_t>(vorn[i] & 0xFF);
  }
  return ip;
}

std::string dezimal(const std::uint8_t* v4) {
  std::string text;
  for (int i = 0; i < 4; ++i) {
    if (i > 0) text += '.';
    text += std::to_string(v4[i]);
  }
  return text;
}

std::string hex(unsigned wert) {
  constexpr char kZiffern[] = "0123456789abcdef";
  std::string text;
  do {
    text.insert(text.begin(), kZiffern[wert % 16]);
    wert /= 16;
  } while (wert != 0);
  return text;
}

std::string v6Text(const std::array<std::uint8_t, 16>& b) {
  unsigned gruppe[8];
  for (int i = 0; i < 8; ++i) gruppe[i] = static_cast<unsigned>(b[2 * i] << 8 | b[2 * i + 1]);
  // The longest run of zero groups, two at least; the first of equal ones.
  int laufAnfang = -1, laufLaenge = 1;
  for (int i = 0; i < 8;) {
    if (gruppe[i] != 0) {
      ++i;
      continue;
    }
    int j = i;
    while (j < 8 && gruppe[j] == 0) ++j;
    if (j - i > laufLaenge) {
      laufAnfang = i;
      laufLaenge = j - i;
    }
    i = j;
  }
  // The last two groups as an IPv4 address: in ::ffff:a.b.c.d, and in
  // ::a.b.c.d when a.b.c is not 0.0.0; not when the run of zeros takes in
  // the first of the two.
  bool nullen10 = true;
  for (int i = 0; i < 10; ++i) nullen10 = nullen10 && b[i] == 0;
  const bool v4 =
      nullen10 &&
      (gruppe[5] == 0xFFFF || (gruppe[5] == 0 && (b[12] != 0 || b[13] != 0 || b[14] != 0))) &&
      !(laufAnfang >= 0 && laufAnfang + laufLaenge > 6);
  const int gruppen = v4 ? 6 : 8;
  std::string text;
  for (int i = 0; i < gruppen; ++i) {
    if (i == laufAnfang) {
      text += i == 0 ? "::" : ":";
      i += laufLaenge - 1;
      continue;
    }
    text += hex(gruppe[i]);
    if (i != 7) text += ':';
  }
  if (v4) text += dezimal(&b[12]);
  return text;
}

}  // namespace

std::optional<IpAdresse> ipAdresse(std::string_view text) {
  text = ohneRand(text);
  if (text.empty()) return std::nullopt;
  if (text.find(':') != std::string_view::npos) return v6Lesen(text);
  const std::optional<std::uint32_t> v4 = v4Lesen(text);
  if (!v4) return std::nullopt;
  IpAdresse ip;
  v4Setzen(ip.bytes.data(), *v4);
  return ip;
}

std::string ipText(const IpAdresse& ip) {
  if (!ip.v6) return dezimal(ip.bytes.data());
  std::string text = v6Text(ip.bytes);
  if (!ip.zone.empty()) text += '%' + ip.zone;
  return text;
}

std::optional<Lauschadresse> rigctldAdresse(std::string_view wert) {
  std::string_view adresse = "127.0.0.1";
  std::string_view port = wert;
  if (const std::size_t doppelpunkt = wert.rfind(':'); doppelpunkt != std::string_view::npos) {
    adresse = wert.substr(0, doppelpunkt);
    port = wert.substr(doppelpunkt + 1);
    if (adresse.size() >= 2 && adresse.front() == '[' && adresse.back() == ']') {
      adresse = adresse.substr(1, adresse.size() - 2);
      if (adresse.find(':') == std::string_view::npos) return std::nullopt;
    } else if (adresse.find(':') != std::string_view::npos) {
      return std::nullopt;  // IPv6 only in brackets, so that the port is plain
    }
  }
  if (adresse == "localhost") adresse = "127.0.0.1";
  const std::optional<IpAdresse> ip = ipAdresse(adresse);
  if (!ip) return std::nullopt;
  Lauschadresse ziel{ipText(*ip), kRigctldPort};
  if (wert.empty()) return ziel;
  // Digits only: no sign, no blanks.
  if (port.empty()) return std::nullopt;
  unsigned p = 0;
  for (const char c : port) {
    if (c < '0' || c > '9') return std::nullopt;
    p = p * 10 + static_cast<unsigned>(c - '0');
    if (p > 65535) return std::nullopt;
  }
  if (p == 0) return std::nullopt;
  ziel.port = static_cast<std::uint16_t>(p);
  return ziel;
}

std::string zielText(const Lauschadresse& ziel) {
  const bool v6 = ziel.adresse.find(':') != std::string::npos;
  return (v6 ? "[" + ziel.adresse + "]" : ziel.adresse) + ":" + std::to_string(ziel.port);
}

bool ueberall(const Lauschadresse& ziel) {
  return ziel.adresse == "0.0.0.0" || ziel.adresse == "::";
}
