// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <termios.h>

#include <array>
#include <cstdint>
#include <string>

#include "serial/serial_port.h"

// What the POSIX backend adds to the port interface, for its tests and the
// sender.

// Device files of COM1..COM4: /dev/ttyS0..3 unless the user assigns others.
// Tests point them at pseudo-terminals.
extern std::array<std::string, kAnzahlPorts> geraetePfade;
// Which of them the user chose (geraetZuordnen): such a device missing when
// the port is set up is awaited, since the user means it to come.
extern std::array<bool, kAnzahlPorts> geraeteZugeordnet;

// Opens a serial device by its path as PortOeffnen does: exclusively, DTR and
// RTS cleared, not blocking. Anything that is not a terminal is refused.
int geraetOeffnen(const std::string& pfad, PortGrund& grund);

// The line settings the port gets, derived from its current ones: raw 8N1 at
// the given speed (4800, 9600, 19200, 38400, 57600 or 115200; anything else gives
// 9600),
// receiver on, modem status ignored, no hardware or software flow control.
termios leitungEinstellen(const termios& alt, std::int32_t baudrate);

// Sets up an open port at the speed: its line settings, kept in dcb.
void leitungEinrichten(int fd, std::int32_t baudrate, termios& dcb);

// The reason for an errno of open() or write().
PortGrund grundAusFehler(int fehler);
