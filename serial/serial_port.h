// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "port_typen.h"

// The COM port, COM1..COM4, through one interface on every platform. The
// platform folder (posix/ or win32/) implements it; opening a port and
// setting it up are the same on both (port_einrichten.cpp).

// Number of ports: port indexes 0..3 stand for COM1..COM4.
inline constexpr int kAnzahlPorts = 4;

// Why a port is not open, or that it is. The window turns it into text.
enum class PortGrund {
  offen,
  keinerGewaehlt,     // port index -1: nothing to open
  keinGeraet,         // no such device (or it went away and is not back)
  erwartet,           // no such device yet, but the user chose it: awaited
  keineBerechtigung,  // the user may not open it
  belegt,             // another program holds it
  keinTerminal,       // a file, FIFO or /dev/null: not a serial device
  antwortetNicht,     // it was open and stopped answering
  keinPortname,       // what ports.ini puts there names no port (Windows)
  anderer,            // any other failure of the open
};

// Opens COM<index + 1> exclusively. Returns the handle, or kPortFehler when
// the port cannot be opened; grund says why.
PortHandleTyp PortOeffnen(std::uint8_t index, PortGrund& grund);

// Opens the port for a port index 0..3 (any other index opens nothing and
// leaves handle as it is) and sets the line up: the given speed, 8 data bits,
// no parity, one stop bit, no flow control, DTR and RTS off. On kKeinPort or
// kPortFehler every step does nothing. Returns what became of the open.
PortGrund portEinrichten(int portIndex, std::int32_t baudrate, PortHandleTyp& handle,
                         PortDcbTyp& dcb);

// Writes the bytes; geschrieben receives the count written. On Windows the
// write waits until the driver has taken them. On POSIX the port never
// blocks: a line whose buffer is full takes fewer bytes or none, and errno
// then tells why. On kKeinPort or kPortFehler nothing happens.
void portSchreiben(PortHandleTyp handle, const std::uint8_t* daten,
                   std::uint32_t anzahl, std::uint32_t& geschrieben);

// The device behind COM<index + 1>: /dev/ttyS0..3 on Linux, COM1..COM4 on
// Windows, unless the user puts another one there. On Linux that is any
// path; on Windows any port COM1..COM256 (a name geraetName takes).
// geraetZuordnen returns false, changing nothing, for an index outside 0..3
// or a name that is no device.
std::string geraetePfad(int index);
bool geraetZuordnen(int index, const std::string& pfad);
// Puts an entry of ports.ini behind COM<index + 1> as it is written, also
// one that names no device (geraetZuordnen refused it): on Windows such a
// port then stays shut with PortGrund::keinPortname instead of falling back
// to Windows' own port, and it is not awaited. On Linux every entry is a
// path, and this is geraetZuordnen.
void eintragZuordnen(int index, const std::string& eintrag);
// Whether the user put the device there (geraetZuordnen): such a device
// missing when the port is set up is awaited, since the user means it to
// come.
bool geraetZugeordnet(int index);

// The device a name typed by the user stands for, as geraetZuordnen takes
// and ports.ini keeps it; nothing when it names none. Linux: the path
// without the blanks around it. Windows: COM1..COM256, also as \\.\COMn,
// in any case, written "COM7".
std::optional<std::string> geraetName(const std::string& eingabe);

// The digit that names a port index: 1..4, or 0 when no port is chosen.
int portZiffer(int portIndex);

// "VFO (QWIRP)    COM " + portZiffer + " /" + speed.
std::string fenstertitel(int portIndex, std::int32_t baudrate);
