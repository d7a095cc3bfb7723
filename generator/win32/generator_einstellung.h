// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

class Abstimmung;

// "Generator" on the Win32 API: the model (GeneratorDialog) laid out as the
// Qt dialog lays it out. Modal over fenster; OK sets the values, which
// resends the dial's message.
void generatorEinstellen(HWND fenster, Abstimmung& abstimmung);
