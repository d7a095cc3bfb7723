// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <string>

struct Einlesebericht;

// The import's report as a small dialog of a fixed size: the count and the
// first reasons above, every reason in a read-only box the user scrolls
// (hidden when no line was skipped), and OK.
void einleseBerichtZeigen(HWND besitzer, const std::wstring& titel, const Einlesebericht& bericht);
