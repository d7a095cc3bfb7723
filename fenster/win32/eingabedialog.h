// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <string>

// The modal number-entry dialog, centred on the screen: the prompt above a
// one-line edit box (at most 255 characters) that holds the default text,
// all of it selected; "OK" (Enter) and "Abbrechen" (Escape). Returns the
// edited text after "OK", the default text after any other way of closing.
std::wstring InputBox(HWND fenster, const std::wstring& caption, const std::wstring& prompt,
                      const std::wstring& vorgabe);
