// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "serial/serial_port.h"
#include "texte/meldung.h"

// What the operator reads about the port: one line naming the COM port, its
// device and, when it is not open, why. The window's tooltip and the line on
// standard error say the same.
Meldung portMeldung(int portIndex, const std::string& pfad, PortGrund grund);
