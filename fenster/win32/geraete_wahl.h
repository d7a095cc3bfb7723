// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

class GeraeteWahlModell;

// "Gerät zuordnen" laid out on the Win32 API, as the Qt window's: the ports
// found with "Aktualisieren", the COM item, the name, and the reason a
// refused OK gave. What each event does is the model's
// (fenster/geraete_wahl.h); the dialog ends when the model takes the device
// or on Abbrechen.
void geraeteWahl(HWND fenster, GeraeteWahlModell& modell);
