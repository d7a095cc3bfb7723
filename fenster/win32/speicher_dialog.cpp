// SPDX-License-Identifier: GPL-3.0-or-later
#include "speicher_dialog.h"

#include <windows.h>

#include <algorithm>
#include <string>

#include "befehle.h"
#include "eingabedialog.h"
#include "meldungen.h"
#include "speicher/speicherbedienung.h"
#include "tform1.h"
#include "texte/meldung.h"
#include "unicode.h"

namespace {

std::wstring w(const Text& t) { return breit(uebersetzt(t)); }

// The file read again and the rows shown anew, the selection at zeile.
void fuellen(HWND dialog, TForm1& form, int zeile) {
  const HWND liste = GetDlgItem(dialog, IDC_SPEICHER_LISTE);
  SendMessageW(liste, LB_RESETCONTENT, 0, 0);
  std::string hinweise;
  form.befehl([&] {
    for (const Meldung& m : form.speicher().laden()) hinweise += m.wortlaut() + '\n';
  });
  SetDlgItemTextW(dialog, IDC_SPEICHER_HINWEISE, breit(hinweise).c_str());
  const auto& plaetze = form.speicher().liste().plaetze();
  for (const Speicherplatz& p : plaetze) {
    SendMessageW(liste, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(breit(listenText(p)).c_str()));
  }
  const int anzahl = static_cast<int>(plaetze.size());
  if (anzahl > 0) SendMessageW(liste, LB_SETCURSEL, static_cast<WPARAM>(std::min(zeile, anzahl - 1)), 0);
  for (int k : {IDC_SPEICHER_ABRUFEN, IDC_SPEICHER_UMBENENNEN, IDC_SPEICHER_LOESCHEN}) {
    EnableWindow(GetDlgItem(dialog, k), anzahl > 0);
  }
}

int auswahl(HWND dialog) {
  return static_cast<int>(SendDlgItemMessageW(dialog, IDC_SPEICHER_LISTE, LB_GETCURSEL, 0, 0));
}

void umbenennen(HWND dialog, TForm1& form, int zeile) {
  form.befehl([&] {
    const std::string alt = form.speicher().liste().plaetze().at(static_cast<std::size_t>(zeile)).name;
    const std::string neu = schmal(InputBox(dialog, w(VFO_TEXT("Speicher", "Umbenennen")),
                                            w(VFO_TEXT("Speicher", "Neuer Name:")), breit(alt)));
    form.speicher().umbenennen(static_cast<std::size_t>(zeile), neu);
  });
}

INT_PTR CALLBACK speicherProzedur(HWND dialog, UINT nachricht, WPARAM wp, LPARAM lp) {
  auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(dialog, DWLP_USER));
  switch (nachricht) {
    case WM_INITDIALOG:
      SetWindowLongPtrW(dialog, DWLP_USER, lp);
      form = reinterpret_cast<TForm1*>(lp);
      SetWindowTextW(dialog, w(VFO_TEXT("Speicher", "Speicherliste")).c_str());
      SetDlgItemTextW(dialog, IDC_SPEICHER_ABRUFEN, w(VFO_TEXT("Speicher", "&Abrufen")).c_str());
      SetDlgItemTextW(dialog, IDC_SPEICHER_UMBENENNEN, w(VFO_TEXT("Speicher", "&Umbenennen ...")).c_str());
      SetDlgItemTextW(dialog, IDC_SPEICHER_LOESCHEN, w(VFO_TEXT("Speicher", "&Löschen")).c_str());
      SetDlgItemTextW(dialog, IDCANCEL, w(VFO_TEXT("Speicher", "&Schließen")).c_str());
      fuellen(dialog, *form, 0);
      SetFocus(GetDlgItem(dialog, IDC_SPEICHER_LISTE));
      return FALSE;  // the focus is set
    case WM_COMMAND: {
      const int zeile = auswahl(dialog);
      switch (LOWORD(wp)) {
        case IDC_SPEICHER_LISTE:
          if (HIWORD(wp) != LBN_DBLCLK) return FALSE;
          [[fallthrough]];
        case IDOK:  // Enter, wherever no button has the focus
        case IDC_SPEICHER_ABRUFEN:
          if (zeile >= 0) form->speicherAbrufen(zeile);
          return TRUE;
        case IDC_SPEICHER_UMBENENNEN:
          if (zeile >= 0) {
            umbenennen(dialog, *form, zeile);
            fuellen(dialog, *form, zeile);
          }
          return TRUE;
        case IDC_SPEICHER_LOESCHEN:
          if (zeile >= 0) {
            form->befehl([&] {
              const auto index = static_cast<std::size_t>(zeile);
              if (fragen(dialog, kLoeschenTitel, loeschFrage(form->speicher().liste().plaetze().at(index)),
                         kLoeschenJa, kLoeschenNein)) {
                form->speicher().loeschen(index);
              }
            });
            fuellen(dialog, *form, zeile);
          }
          return TRUE;
        case IDCANCEL:  // Escape, the close box, "Schließen"
          EndDialog(dialog, IDCANCEL);
          return TRUE;
      }
      break;
    }
  }
  return FALSE;
}

}  // namespace

void speicherliste(TForm1& form) {
  DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_SPEICHER), form.handle(), speicherProzedur,
                  reinterpret_cast<LPARAM>(&form));
}
