// SPDX-License-Identifier: GPL-3.0-or-later
#include "zugriffstasten.h"

#include <cwctype>

#include "unicode.h"

// Matches a typed character to a control by comparing it, upper-cased, with the letter marked in
// each caption; "A && &b" yields 'B'.
wchar_t zugriffsbuchstabe(const wchar_t* text) {
  for (const wchar_t* c = text; *c != L'\0'; ++c) {
    if (*c != L'&') continue;
    ++c;  // "&&" is a plain "&"
    if (*c == L'\0') break;
    if (*c != L'&') return static_cast<wchar_t>(std::towupper(static_cast<wint_t>(*c)));
  }
  return 0;
}

HWND zugriffstasteBesitzer(const std::vector<HWND>& steuerelemente, wchar_t zeichen) {
  const auto gesucht = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(zeichen)));
  // 0 also means "no letter" in a caption, so it would otherwise match the first usable control
  // without one.
  if (gesucht == 0) return nullptr;
  for (HWND s : steuerelemente) {
    // On duplicate letters the earliest control in the vector wins.
    if (IsWindowEnabled(s) && IsWindowVisible(s) &&
        zugriffsbuchstabe(fensterText(s).c_str()) == gesucht) {
      return s;
    }
  }
  return nullptr;
}
