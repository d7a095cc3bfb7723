// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <termios.h>

// On POSIX the port is a file descriptor and its line settings a termios.
using PortHandleTyp = int;
using PortDcbTyp = termios;

// Neither value can name an open file, so every operation on it fails
// without touching anything (descriptor 0 would be standard input).
inline constexpr PortHandleTyp kKeinPort = -2;
inline constexpr PortHandleTyp kPortFehler = -1;

// Whether the handle is an open port, not one of the values above.
inline constexpr bool portOffen(PortHandleTyp handle) { return handle >= 0; }
