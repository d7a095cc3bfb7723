// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "serial/geraete_liste.h"
#include "serial/serial_port.h"

// "Gerät zuordnen": which port of Windows one of COM1..COM4 leads to, as the
// Qt window's chooser: the ports found with their names, the COM item, and
// the name, picked from the list or typed by hand. pfade: the device of each
// COM item now; portIndex: the item to start with. After OK the item and the
// name as typed (PortBedienung::geraetWaehlen checks and keeps it); nothing
// after Abbrechen.
std::optional<std::pair<int, std::string>> geraeteWahl(
    HWND fenster, const std::vector<GeraetEintrag>& geraete,
    const std::array<std::string, kAnzahlPorts>& pfade, int portIndex);
