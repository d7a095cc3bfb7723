// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

// On Windows the port is a HANDLE and its line settings a DCB.
using PortHandleTyp = HANDLE;
using PortDcbTyp = DCB;

// 0 before the port is opened; INVALID_HANDLE_VALUE after a failed open.
inline const PortHandleTyp kKeinPort = nullptr;
inline const PortHandleTyp kPortFehler = INVALID_HANDLE_VALUE;

// Whether the handle is an open port. INVALID_HANDLE_VALUE is also the
// pseudo-handle of the current process, so neither value above is ever
// passed to the system.
inline bool portOffen(PortHandleTyp handle) { return handle != kKeinPort && handle != kPortFehler; }
