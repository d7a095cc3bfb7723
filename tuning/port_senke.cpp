#include "tuning/port_senke.h"

#include "serial/serial_port.h"

void PortSenke::schreiben(const std::uint8_t* daten, std::size_t anzahl) {
  // Tuning messages come in pieces of four bytes and one, so the count fits.
  portSchreiben(z_.PortHandle, daten, static_cast<std::uint32_t>(anzahl),
                z_.BytesGeschrieben);
}
