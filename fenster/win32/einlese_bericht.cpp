// SPDX-License-Identifier: GPL-3.0-or-later
#include "einlese_bericht.h"

#include <string>

#include "befehle.h"
#include "speicher/einlesedialog.h"
#include "unicode.h"

namespace {

struct Inhalt {
  const std::wstring& titel;
  const Einlesebericht& bericht;
};

// An edit control breaks lines at CR LF only.
std::wstring mitCrLf(const std::string& text) {
  std::wstring zeilen;
  for (const wchar_t z : breit(text)) {
    if (z == L'\n') zeilen += L'\r';
    zeilen += z;
  }
  return zeilen;
}

INT_PTR CALLBACK berichtProzedur(HWND dialog, UINT nachricht, WPARAM wp, LPARAM lp) {
  switch (nachricht) {
    case WM_INITDIALOG: {
      const auto& inhalt = *reinterpret_cast<const Inhalt*>(lp);
      SetWindowTextW(dialog, inhalt.titel.c_str());
      SetDlgItemTextW(dialog, IDC_BERICHT_TEXT, breit(inhalt.bericht.text).c_str());
      const HWND einzelheiten = GetDlgItem(dialog, IDC_BERICHT_EINZELHEITEN);
      if (inhalt.bericht.einzelheiten.empty()) {
        ShowWindow(einzelheiten, SW_HIDE);
      } else {
        // Past the 32,767 characters an edit control takes by default.
        SendMessageW(einzelheiten, EM_SETLIMITTEXT, 0, 0);
        SetWindowTextW(einzelheiten, mitCrLf(inhalt.bericht.einzelheiten).c_str());
      }
      SetFocus(GetDlgItem(dialog, IDOK));
      return FALSE;  // the focus is set
    }
    case WM_COMMAND:
      if (LOWORD(wp) == IDOK || LOWORD(wp) == IDCANCEL) {
        EndDialog(dialog, IDOK);
        return TRUE;
      }
      break;
  }
  return FALSE;
}

}  // namespace

void einleseBerichtZeigen(HWND besitzer, const std::wstring& titel, const Einlesebericht& bericht) {
  Inhalt inhalt{titel, bericht};
  DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_BERICHT), besitzer, berichtProzedur,
                  reinterpret_cast<LPARAM>(&inhalt));
}
