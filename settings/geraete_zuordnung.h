// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "texte/meldung.h"

// The devices the user has put behind COM1..COM4, kept for them in ports.ini
// (konfigurationsDatei), never in vfo.cfg: a device path on Linux, a port
// COM1..COM256 on Windows.

std::string zuordnungsDatei();

// Puts the stored devices behind their COM ports. A file that is missing or
// cannot be read changes nothing; for one that is there but cannot be read
// it returns the line for standard error, else an empty message.
Meldung zuordnungAnwenden();

// Stores the device of COM<index + 1>, replacing the file safely and keeping
// whatever else it holds. Returns why it could not be written (the file is
// then as it was), else an empty message.
Meldung zuordnungSpeichern(int index, const std::string& pfad);
