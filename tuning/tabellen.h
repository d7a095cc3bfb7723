// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

// The meaning of the band, step, port and speed selections (radio-group item
// indexes), with the items' captions exactly as the window shows them.

struct Band {
  const char* beschriftung;
  std::int32_t vorgabe;        // built-in preset, Hz
  const char* schluessel;      // key text of its line in "vfo.cfg"
};

inline constexpr std::array<Band, 9> kBaender{{
    {"160m", 1800000, "Frequenz 160m    ="},
    {"80 m", 3500000, "Frequenz 80m     ="},
    {"40 m", 7000000, "Frequenz 40m     ="},
    {"30 m", 10100000, "Frequenz 30m     ="},
    {"20 m", 14000000, "Frequenz 20m     ="},
    {"17 m", 18068000, "Frequenz 17m     ="},
    {"15 m", 21000000, "Frequenz 15m     ="},
    {"12 m", 24890000, "Frequenz 12m     ="},
    {"10 m", 28000000, "Frequenz 10m     ="},
}};

struct Schritt {
  const char* beschriftung;    // radio item
  std::int32_t weite;          // Hz
  const char* menuText;        // entry of the "&Schrittweite" menu
};

inline constexpr std::array<Schritt, 6> kSchritte{{
    {"100 kHz", 100000, "100 kHz"},
    {"  10 kHz", 10000, "10 kHz"},
    {"    1 kHz", 1000, "1 kHz"},
    {"100 Hz", 100, "100 Hz"},
    {"  10 Hz", 10, "10 Hz"},
    {"    1 Hz", 1, "1 Hz"},
}};

inline constexpr std::array<const char*, 4> kPorts{
    "  COM &1", "  COM &2", "  COM &3", "  COM &4"};

struct Geschwindigkeit {
  const char* beschriftung;
  std::int32_t baud;
};

inline constexpr std::array<Geschwindigkeit, 4> kGeschwindigkeiten{{
    {"9600   Bit/s", 9600},
    {"19200 Bit/s", 19200},
    {"38400 Bit/s", 38400},
    {"57600 Bit/s", 57600},
}};

// Line speed for a speed index; any index outside the table gives 9600.
constexpr std::int32_t baudrateFuerIndex(int index) {
  return index >= 0 && index < static_cast<int>(kGeschwindigkeiten.size())
             ? kGeschwindigkeiten[static_cast<std::size_t>(index)].baud
             : 9600;
}
