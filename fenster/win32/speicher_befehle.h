// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class TForm1;

// The "S&peicher" menu on the window: the name to store under, the memory
// list, the file to import, each through the core's Speicherbedienung; and
// the band-plan line (Bandplanzeile), bandplan as vfo.conf has it at start.
// Errors go to the window's error display.
void speicherAnbieten(TForm1& form, bool bandplan);
