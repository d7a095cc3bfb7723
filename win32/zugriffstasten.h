// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <vector>

// The accelerator letter of a caption: the character after a single "&",
// upper case; 0 when it has none.
wchar_t zugriffsbuchstabe(const wchar_t* text);

// The enabled, visible control among steuerelemente whose caption's letter
// is zeichen, in either case; nullptr when none claims it.
HWND zugriffstasteBesitzer(const std::vector<HWND>& steuerelemente, wchar_t zeichen);
