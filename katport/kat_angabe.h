// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The serial device of the CAT port and its speed, as --cat takes them.
struct KatGeraet {
  static constexpr std::int32_t kVorgabe = 9600;  // a TS-2000's own
  std::string pfad;
  std::int32_t baudrate = kVorgabe;

  bool operator==(const KatGeraet&) const = default;
};

// Speeds the CAT port takes: 4800 to 115200 bit/s.
bool katGeschwindigkeit(std::int32_t baudrate);

// DEVICE[:SPEED]: a device geraetName takes (any path on Linux, COM1..COM256
// on Windows) and one of the speeds; nothing for anything else.
std::optional<KatGeraet> katGeraet(std::string_view wert);
