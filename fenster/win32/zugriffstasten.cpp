// SPDX-License-Identifier: GPL-3.0-or-later
#include "zugriffstasten.h"

#include "fenster/beschreibung.h"
#include "unicode.h"

HWND zugriffstasteBesitzer(const std::vector<HWND>& steuerelemente, wchar_t zeichen) {
  if (zeichen == 0 || zeichen > 0x7F) return nullptr;
  char gesucht = static_cast<char>(zeichen);
  if (gesucht >= 'a' && gesucht <= 'z') gesucht = static_cast<char>(gesucht - 'a' + 'A');
  for (HWND s : steuerelemente) {
    if (IsWindowEnabled(s) && IsWindowVisible(s) &&
        zugriffsbuchstabe(schmal(fensterText(s))) == gesucht) {
      return s;
    }
  }
  return nullptr;
}
