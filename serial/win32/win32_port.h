// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "serial/serial_port.h"

// What the Win32 backend adds to the port interface, for the sender.

// Opens a port by its name ("COM7") as PortOeffnen does: exclusively, for
// overlapped writes. A handle that is no serial port (Windows lets one open
// some devices by a COM name that then take no line settings) is refused.
HANDLE geraetOeffnen(const std::string& name, PortGrund& grund);

// Sets up an open port at the speed: queues, 8N1, no flow control, DTR and
// RTS off, no write time-out; its line settings kept in dcb.
void leitungEinrichten(HANDLE handle, std::int32_t baudrate, DCB& dcb);

// The reason for GetLastError() after a failed open.
PortGrund grundAusFehler(DWORD fehler);
