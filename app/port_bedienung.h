// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ablauf/port_bedienung.h"

class TForm1;

// Runs a call on the window's thread through its event loop.
PortBedienung::ImFenster imFenster(TForm1& form);

// The port as the Qt window offers it: the device chooser in the Port
// group's context menu, and "Port und Baudrate sofort übernehmen" in Extras,
// checked as the bedienung has it.
void portBedienungAnbieten(TForm1& form, PortBedienung& bedienung);
