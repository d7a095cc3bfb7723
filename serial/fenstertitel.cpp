// SPDX-License-Identifier: GPL-3.0-or-later
#include "serial/serial_port.h"

std::string fenstertitel(int portIndex, std::int32_t baudrate) {
  const int ziffer =
      portIndex >= 0 && portIndex < kAnzahlPorts ? portIndex + 1 : 0;
  return "VFO (QWIRP)    COM " + std::to_string(ziffer) + " /" +
         std::to_string(baudrate);
}
