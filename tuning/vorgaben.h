// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Built-in defaults, used when "vfo.cfg" cannot be opened. The band presets
// are the table's (tabellen.h).
inline constexpr std::int32_t kVorgabeFrequenz = 14000000;
inline constexpr std::int32_t kVorgabeEndfrequenz = 35000000;
inline constexpr std::int32_t kVorgabeTaktfrequenz = 100000000;
inline constexpr std::int32_t kVorgabeZwischenfrequenz = 9000000;
inline constexpr std::int32_t kVorgabeZfEin = 1;
inline constexpr int kVorgabeSchrittIndex = 3;   // 100 Hz
inline constexpr int kVorgabeBandIndex = 3;      // 30 m
inline constexpr int kVorgabePortIndex = 1;      // COM2
inline constexpr int kVorgabeGeschwindigkeitIndex = 0;  // 9600 bit/s
inline constexpr std::int32_t kVorgabeSchrittweite = 100;
inline constexpr bool kVorgabeZfAddieren = false;
inline constexpr std::int32_t kVorgabeZfAddition = 15;
