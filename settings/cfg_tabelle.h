// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include <string_view>

#include "tuning/tabellen.h"
#include "tuning/vorgaben.h"

inline constexpr const char* kCfgDateiname = "vfo.cfg";

// The lines of "vfo.cfg" in file order. A line is known by its position
// alone; the key text in front of the value is for the human reader.
enum CfgZeile : std::size_t {
  kCfgStartfrequenz,
  kCfgEndfrequenz,
  kCfgTaktfrequenz,
  kCfgZwischenfrequenz,
  kCfgBandfrequenz0,  // 160 m; the nine band presets follow in band order
  kCfgZfEin = kCfgBandfrequenz0 + kBaender.size(),
  kCfgZfAddition,
  kCfgComport,      // port index + 1
  kCfgBandschalter,  // band index
  kCfgSchrittweite,  // step index
  kCfgDatenrate,     // speed index
  kCfgZeilenzahl
};

struct CfgZeilenart {
  const char* schluessel;  // 18 characters, the last one "="
  std::int32_t fallback;   // taken when the line is missing or does not parse
};

namespace cfg_detail {

constexpr std::array<CfgZeilenart, kCfgZeilenzahl> zeilenarten() {
  std::array<CfgZeilenart, kCfgZeilenzahl> zeilen{};
  // Up to the IF switch the fallbacks are the built-in defaults.
  zeilen[kCfgStartfrequenz] = {"Startfrequenz    =", kVorgabeFrequenz};
  zeilen[kCfgEndfrequenz] = {"Endfrequenz      =", kVorgabeEndfrequenz};
  zeilen[kCfgTaktfrequenz] = {"Taktfrequenz     =", kVorgabeTaktfrequenz};
  zeilen[kCfgZwischenfrequenz] = {"Zwischenfrequenz =", kVorgabeZwischenfrequenz};
  for (std::size_t b = 0; b < kBaender.size(); ++b) {
    zeilen[kCfgBandfrequenz0 + b] = {kBaender[b].schluessel, kBaender[b].vorgabe};
  }
  zeilen[kCfgZfEin] = {"ZF ein           =", kVorgabeZfEin};
  // The rest are not: a file whose lines are missing gives the mask 1, COM1,
  // 80 m, 10 kHz and 19200 bit/s.
  zeilen[kCfgZfAddition] = {"ZF-Addition      =", 1};
  zeilen[kCfgComport] = {"Comport          =", 1};
  zeilen[kCfgBandschalter] = {"Bandschalter     =", 1};
  zeilen[kCfgSchrittweite] = {"Schrittweite     =", 1};
  zeilen[kCfgDatenrate] = {"Datenrate        =", 1};
  return zeilen;
}

constexpr bool schluesselGleichLang(const std::array<CfgZeilenart, kCfgZeilenzahl>& zeilen) {
  for (const auto& z : zeilen) {
    const std::string_view s = z.schluessel;
    if (s.size() != 18 || !s.ends_with('=')) return false;
  }
  return true;
}

}  // namespace cfg_detail

// What the file holds: the value of each line, in file order.
using CfgWerte = std::array<std::int32_t, kCfgZeilenzahl>;

inline constexpr std::array<CfgZeilenart, kCfgZeilenzahl> kCfgZeilen =
    cfg_detail::zeilenarten();
static_assert(cfg_detail::schluesselGleichLang(kCfgZeilen),
              "every key is 18 characters and ends in \"=\"");
