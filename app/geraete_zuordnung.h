// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The devices the user has put behind COM1..COM4, kept for them in
// $XDG_CONFIG_HOME/vfo/ports.ini (~/.config/vfo/ without it), never in
// vfo.cfg. Linux only: on Windows the COM numbers are Windows' own.

QString zuordnungsDatei();

// Puts the stored devices behind their COM ports. A file that is missing or
// cannot be read changes nothing; one that is there but cannot be read says
// so in one line on standard error.
void zuordnungAnwenden();

// Stores the device of COM<index + 1>, replacing the file safely. Returns
// the error text, saying why, when it could not be written (the file is then
// as it was), else an empty text.
QString zuordnungSpeichern(int index, const QString& pfad);
