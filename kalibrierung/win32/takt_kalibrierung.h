// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

class Abstimmung;

// "Referenztakt kalibrieren" on the Win32 API: the model (KalibrierDialog)
// laid out as the Qt dialog lays it out, looked at a few times a second
// since the control port tunes on while it is open. Modal over fenster; OK
// sets the new clock, which resends the dial's message.
void taktKalibrieren(HWND fenster, Abstimmung& abstimmung);
