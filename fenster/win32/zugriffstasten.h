// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <vector>

// The enabled, visible control among steuerelemente whose caption's
// accelerator letter (zugriffsbuchstabe) is zeichen, in either case; nullptr
// when none claims it.
HWND zugriffstasteBesitzer(const std::vector<HWND>& steuerelemente, wchar_t zeichen);
