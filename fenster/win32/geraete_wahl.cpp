// SPDX-License-Identifier: GPL-3.0-or-later
#include "geraete_wahl.h"

#include "befehle.h"
#include "fenster/geraete_wahl.h"
#include "texte/meldung.h"
#include "unicode.h"

namespace {

void text(HWND dialog, int id, const Text& t) {
  SetDlgItemTextW(dialog, id, breit(uebersetzt(t)).c_str());
}

void listeZeigen(HWND dialog, const GeraeteWahlModell& modell) {
  const HWND liste = GetDlgItem(dialog, IDC_GERAET_LISTE);
  SendMessageW(liste, LB_RESETCONTENT, 0, 0);
  for (const std::string& zeile : modell.zeilen()) {
    SendMessageW(liste, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(breit(zeile).c_str()));
  }
  EnableWindow(liste, modell.listeWaehlbar());
}

// The name (set only when it differs, so that typing keeps its caret), OK
// and the reason.
void zeigen(HWND dialog, const GeraeteWahlModell& modell) {
  const HWND name = GetDlgItem(dialog, IDC_GERAET_NAME);
  const std::wstring gewaehlt = breit(modell.name());
  if (fensterText(name) != gewaehlt) SetWindowTextW(name, gewaehlt.c_str());
  EnableWindow(GetDlgItem(dialog, IDOK), modell.okFrei());
  SetDlgItemTextW(dialog, IDC_GERAET_GRUND, breit(modell.grund()).c_str());
}

INT_PTR CALLBACK wahlProzedur(HWND dialog, UINT nachricht, WPARAM w, LPARAM l) {
  auto* modell = reinterpret_cast<GeraeteWahlModell*>(GetWindowLongPtrW(dialog, DWLP_USER));
  switch (nachricht) {
    case WM_INITDIALOG: {
      modell = reinterpret_cast<GeraeteWahlModell*>(l);
      SetWindowLongPtrW(dialog, DWLP_USER, l);
      SetWindowTextW(dialog, breit(uebersetzt(kWahlTitel)).c_str());
      text(dialog, IDC_GERAET_GEFUNDEN, kWahlGefunden);
      text(dialog, IDC_GERAET_AKTUALISIEREN, kWahlAktualisieren);
      text(dialog, IDC_GERAET_PORT_TEXT, kWahlPort);
      text(dialog, IDC_GERAET_NAME_TEXT, kWahlGeraet);
      text(dialog, IDOK, kWahlOk);
      text(dialog, IDCANCEL, kWahlAbbrechen);
      const HWND port = GetDlgItem(dialog, IDC_GERAET_PORT);
      for (int i = 0; i < kAnzahlPorts; ++i) {
        SendMessageW(port, CB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(breit(GeraeteWahlModell::portText(i)).c_str()));
      }
      SendMessageW(port, CB_SETCURSEL, static_cast<WPARAM>(modell->portIndex()), 0);
      listeZeigen(dialog, *modell);
      zeigen(dialog, *modell);
      // The list first: picking the port is what the dialog is for.
      SetFocus(GetDlgItem(dialog, modell->listeWaehlbar() ? IDC_GERAET_LISTE : IDC_GERAET_NAME));
      return FALSE;  // the focus is set
    }
    case WM_COMMAND:
      switch (LOWORD(w)) {
        case IDC_GERAET_PORT:
          if (HIWORD(w) != CBN_SELCHANGE) return TRUE;
          modell->portWaehlen(static_cast<int>(SendMessageW(reinterpret_cast<HWND>(l), CB_GETCURSEL, 0, 0)));
          break;
        case IDC_GERAET_LISTE: {
          const auto zeile = static_cast<int>(SendMessageW(reinterpret_cast<HWND>(l), LB_GETCURSEL, 0, 0));
          if (HIWORD(w) == LBN_SELCHANGE) modell->zeileWaehlen(zeile);
          if (HIWORD(w) == LBN_DBLCLK && modell->listeWaehlbar()) PostMessageW(dialog, WM_COMMAND, IDOK, 0);
          break;
        }
        case IDC_GERAET_NAME:
          if (HIWORD(w) != EN_CHANGE) return TRUE;
          modell->nameAendern(schmal(fensterText(reinterpret_cast<HWND>(l))));
          break;
        case IDC_GERAET_AKTUALISIEREN:
          modell->aktualisieren();
          listeZeigen(dialog, *modell);
          break;
        case IDOK:
          if (modell->bestaetigen()) {
            EndDialog(dialog, IDOK);
            return TRUE;
          }
          // The name to mend or type anew.
          SetFocus(GetDlgItem(dialog, IDC_GERAET_NAME));
          SendDlgItemMessageW(dialog, IDC_GERAET_NAME, EM_SETSEL, 0, -1);
          break;
        case IDCANCEL:  // Escape and the close box too
          EndDialog(dialog, IDCANCEL);
          return TRUE;
        default:
          return FALSE;
      }
      zeigen(dialog, *modell);
      return TRUE;
  }
  return FALSE;
}

}  // namespace

void geraeteWahl(HWND fenster, GeraeteWahlModell& modell) {
  DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_GERAETE), fenster, wahlProzedur,
                  reinterpret_cast<LPARAM>(&modell));
}
