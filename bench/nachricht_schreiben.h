// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "serial/serial_port.h"
#include "tuning/abstimmwort.h"

// The first start's message (30 m, the IF added), which the floors write in
// place of a computed one.
inline constexpr Abstimmnachricht kFesteNachricht{0x42, 0x60, 0xE5, 0x30, 0x50};

// Writes a message as vfo does: the five bytes in one write.
inline void nachrichtSchreiben(int port, const Abstimmnachricht& nachricht = kFesteNachricht) {
  std::uint32_t geschrieben = 0;
  portSchreiben(port, nachricht.data(), static_cast<std::uint32_t>(nachricht.size()), geschrieben);
}
