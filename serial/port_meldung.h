// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "serial/serial_port.h"

// What the operator reads about the port: one German line naming the COM
// port, its device and, when it is not open, why. The window's tooltip and
// the line on standard error say the same.
std::string portMeldung(int portIndex, const std::string& pfad, PortGrund grund);
