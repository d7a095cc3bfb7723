// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// A serial port found on this computer, as the chooser and --list-ports show
// it.
struct GeraetEintrag {
  QString pfad;          // the device, /dev/ttyUSB0
  QString kennung;       // its stable name under /dev/serial/by-id, or empty
  QString beschreibung;  // what the driver calls it
  QString hersteller;
  QString seriennummer;

  // The name to assign: the stable one where there is one (ttyUSB numbers
  // follow the order of plugging in).
  QString zuordnung() const { return kennung.isEmpty() ? pfad : kennung; }
};

// The ports Qt Serial Port finds, each with its /dev/serial/by-id name; the
// search is in the module vfo_geraetesuche. None when it cannot be loaded
// (the reason goes to standard error).
QList<GeraetEintrag> geraeteErkennen();

// One line of the list: the name to assign, then what else is known.
QString eintragText(const GeraetEintrag& eintrag);
