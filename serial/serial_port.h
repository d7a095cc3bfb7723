#pragma once

#include <cstdint>
#include <string>

#include "port_typen.h"

// The COM port, COM1..COM4, through one interface on every platform. The
// platform folder (posix/ or win32/) implements it.

// Number of ports: port indexes 0..3 stand for COM1..COM4.
inline constexpr int kAnzahlPorts = 4;

// Opens COM<index + 1> exclusively. Returns the handle, or kPortFehler when
// the port cannot be opened. Reports nothing.
PortHandleTyp PortOeffnen(std::uint8_t index);

// Opens the port for a port index 0..3 (any other index opens nothing and
// leaves handle as it is) and sets the line up: the given speed, 8 data bits,
// no parity, one stop bit, no flow control, DTR and RTS off. Examines no
// result; on kKeinPort or kPortFehler every step does nothing.
void portEinrichten(int portIndex, std::int32_t baudrate, PortHandleTyp& handle,
                    PortDcbTyp& dcb);

// Writes the bytes synchronously; geschrieben receives the count written.
// Failures are not reported: on kKeinPort or kPortFehler nothing happens.
void portSchreiben(PortHandleTyp handle, const std::uint8_t* daten,
                   std::uint32_t anzahl, std::uint32_t& geschrieben);

// "VFO (QWIRP)    COM " + port digit (1..4, or 0 when no port is chosen)
// + " /" + speed.
std::string fenstertitel(int portIndex, std::int32_t baudrate);
