// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a port and setting up its line, the same on every platform over
// the platform's calls (geraetOeffnen, leitungEinrichten): for the port
// interface and for the sender's channel.
#include "serial/kanal.h"
#include "serial/serial_port.h"

#ifdef _WIN32
#include "serial/win32/win32_port.h"
#else
#include "serial/posix/posix_port.h"
#endif

PortHandleTyp PortOeffnen(std::uint8_t index, PortGrund& grund) {
  if (index >= kAnzahlPorts) {
    grund = PortGrund::keinGeraet;
    return kPortFehler;
  }
  return geraetOeffnen(geraetePfad(index), grund);
}

PortGrund portEinrichten(int portIndex, std::int32_t baudrate, PortHandleTyp& handle,
                         PortDcbTyp& dcb) {
  PortGrund grund = PortGrund::keinerGewaehlt;
  if (portIndex >= 0 && portIndex < kAnzahlPorts) {
    handle = PortOeffnen(static_cast<std::uint8_t>(portIndex), grund);
  }
  if (portOffen(handle)) leitungEinrichten(handle, baudrate, dcb);
  return grund;
}

PortGrund Kanal::einrichten(int portIndex, std::int32_t baudrate) {
  schliessen();
  return portEinrichten(portIndex, baudrate, handle(), dcb());
}

bool Kanal::wiederOeffnen(const std::string& pfad, std::int32_t baudrate) {
  PortGrund grund;
  const PortHandleTyp neu = geraetOeffnen(pfad, grund);
  if (!portOffen(neu)) return false;
  handle() = neu;
  leitungEinrichten(neu, baudrate, dcb());
  return true;
}
