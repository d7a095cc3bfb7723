// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "texte/meldung.h"

// The devices the user has put behind COM1..COM4, kept for them in ports.ini
// (konfigurationsDatei), never in vfo.cfg: a device path on Linux, a port
// COM1..COM256 on Windows.

std::string zuordnungsDatei();

// Puts the stored devices behind their COM ports. A file that is missing or
// cannot be read changes nothing. An entry that names no device (edited by
// hand: "COM0", "COM 7") is put there as written, so that its port stays
// shut rather than sending to the system's own port (eintragZuordnen).
// Returns the lines for standard error: the file not read, each such entry.
std::vector<Meldung> zuordnungAnwenden();

// Stores the device of COM<index + 1>, replacing the file safely and keeping
// whatever else it holds. Returns why it could not be written (the file is
// then as it was), else an empty message.
Meldung zuordnungSpeichern(int index, const std::string& pfad);
