// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

class Steuerport;
class SteuerportWahl;

// "Steuerport (rigctld)" on the Win32 API, modal over fenster: the fields,
// texts and checks of wahl, and the state line of steuerport kept current
// while it is open. With no standard error to read, the line also carries
// the warning for a port on every network. True when the operator chose
// OK; wahl then holds the choice.
bool steuerportDialog(HWND fenster, SteuerportWahl& wahl, Steuerport& steuerport);
