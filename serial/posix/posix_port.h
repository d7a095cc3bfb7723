#pragma once

#include <termios.h>

#include <array>
#include <cstdint>
#include <string>

#include "serial/serial_port.h"

// What the POSIX backend adds to the port interface, for its tests.

// Device files of COM1..COM4. Tests point them at pseudo-terminals.
extern std::array<std::string, kAnzahlPorts> geraetePfade;

// The line settings the port gets, derived from its current ones: raw 8N1 at
// the given speed (9600, 19200, 38400 or 57600; anything else gives 9600),
// receiver on, modem status ignored, no hardware or software flow control.
termios leitungEinstellen(const termios& alt, std::int32_t baudrate);
