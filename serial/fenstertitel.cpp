// SPDX-License-Identifier: GPL-3.0-or-later
#include "serial/serial_port.h"

// Builds the window title from the speed and the port's one-based number; an index outside the
// range shows as COM 0.
int portZiffer(int portIndex) { return portIndex >= 0 && portIndex < kAnzahlPorts ? portIndex + 1 : 0; }

std::string fenstertitel(int portIndex, std::int32_t baudrate) {
  return "VFO (QWIRP)    COM " + std::to_string(portZiffer(portIndex)) + " /" +
         std::to_string(baudrate);
}
