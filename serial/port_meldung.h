// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "serial/serial_port.h"
#include "texte/meldung.h"

// What the operator reads about the port: one line naming the COM port, its
// device and, when it is not open, why. The window's tooltip and the line on
// standard error say the same.
Meldung portMeldung(int portIndex, const std::string& pfad, PortGrund grund);

// A port line with what was chosen for the next start after it: "COM2
// (/dev/ttyS1) ist offen; COM 4 / 19200 ab dem nächsten Start", the port
// and speed named as the window title names them.
Meldung mitPortWahl(const Meldung& portZeile, int portIndex, std::int32_t baudrate);
