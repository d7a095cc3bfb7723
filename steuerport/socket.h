// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// A socket of the control port as the platform names it: a descriptor on
// POSIX, a SOCKET on Windows. Both fit, as Qt's qintptr does.
using Socket = std::intptr_t;

// No socket: -1 on POSIX, INVALID_SOCKET on Windows.
inline constexpr Socket kKeinSocket = -1;
