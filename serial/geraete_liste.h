// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// A serial port found on this computer, as the chooser and --list-ports show
// it.
struct GeraetEintrag {
  std::string pfad;          // the device: /dev/ttyUSB0, COM7
  std::string kennung;       // its stable name under /dev/serial/by-id, or empty
  std::string beschreibung;  // what the driver calls it ("USB-SERIAL CH340 (COM7)")
  std::string hersteller;
  std::string seriennummer;

  // The name to assign: the stable one where there is one (ttyUSB numbers
  // follow the order of plugging in).
  const std::string& zuordnung() const { return kennung.empty() ? pfad : kennung; }

  friend bool operator==(const GeraetEintrag&, const GeraetEintrag&) = default;
};

// The serial ports this computer has now. Each platform implements it: on
// Linux the window's module vfo_geraetesuche with Qt Serial Port (fenster/qt),
// none when that cannot be loaded (the reason goes to standard error); on
// Windows SetupAPI's ports (serial/win32).
std::vector<GeraetEintrag> geraeteErkennen();

// One line of the list: the name to assign, then what else is known, in the
// chosen language.
std::string eintragText(const GeraetEintrag& eintrag);
