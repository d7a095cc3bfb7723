// SPDX-License-Identifier: GPL-3.0-or-later
#include "eingabedialog.h"

#include "befehle.h"
#include "fenster/beschreibung.h"
#include "texte/meldung.h"
#include "unicode.h"

namespace {

constexpr WPARAM kHoechstLaenge = 255;

struct Eingabe {
  const std::wstring& caption;
  const std::wstring& prompt;
  std::wstring text;  // the default text until OK takes the edited one
};

INT_PTR CALLBACK eingabeProzedur(HWND dialog, UINT nachricht, WPARAM w, LPARAM l) {
  switch (nachricht) {
    case WM_INITDIALOG: {
      auto* e = reinterpret_cast<Eingabe*>(l);
      SetWindowLongPtrW(dialog, DWLP_USER, l);
      SetWindowTextW(dialog, e->caption.c_str());
      SetDlgItemTextW(dialog, IDC_FRAGE, e->prompt.c_str());
      SetDlgItemTextW(dialog, IDOK, breit(uebersetzt(kEingabeOk)).c_str());
      SetDlgItemTextW(dialog, IDCANCEL, breit(uebersetzt(kEingabeAbbrechen)).c_str());
      const HWND zeile = GetDlgItem(dialog, IDC_ZEILE);
      SendMessageW(zeile, EM_LIMITTEXT, kHoechstLaenge, 0);
      SetWindowTextW(zeile, e->text.c_str());
      SetFocus(zeile);
      SendMessageW(zeile, EM_SETSEL, 0, -1);
      return FALSE;  // the focus is set
    }
    case WM_COMMAND:
      // Escape and the close box come as IDCANCEL.
      if (LOWORD(w) == IDOK) {
        auto* e = reinterpret_cast<Eingabe*>(GetWindowLongPtrW(dialog, DWLP_USER));
        e->text = fensterText(GetDlgItem(dialog, IDC_ZEILE));
      }
      if (LOWORD(w) == IDOK || LOWORD(w) == IDCANCEL) {
        EndDialog(dialog, LOWORD(w));
        return TRUE;
      }
      break;
  }
  return FALSE;
}

}  // namespace

std::wstring InputBox(HWND fenster, const std::wstring& caption, const std::wstring& prompt,
                      const std::wstring& vorgabe) {
  Eingabe e{caption, prompt, vorgabe};
  DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_EINGABE), fenster,
                  eingabeProzedur, reinterpret_cast<LPARAM>(&e));
  return e.text;
}
