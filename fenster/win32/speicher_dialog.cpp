// SPDX-License-Identifier: GPL-3.0-or-later
#include "speicher_dialog.h"

#include <windows.h>

#include <functional>
#include <string>

#include "befehle.h"
#include "eingabedialog.h"
#include "meldungen.h"
#include "speicher/listendialog.h"
#include "speicher/speicherbedienung.h"
#include "tform1.h"
#include "unicode.h"

namespace {

// Runs the memory list as a modal dialog on top of a SpeicherlistenModell. speicherliste keeps the
// form and the model in a Listenfenster on its stack and passes the address to speicherProzedur,
// which stores it with the dialog. Reading, renaming and deleting go through ereignis, which
// refills the controls from the model afterwards; recalling a row goes straight to the model and
// leaves the controls alone. The model holds the selection, and the list box reports changes to
// it.
std::wstring w(const Text& t) { return breit(uebersetzt(t)); }

// Lives in speicherliste's frame, which is enough because DialogBoxParamW returns only once the
// dialog has closed.
struct Listenfenster {
  TForm1& form;
  SpeicherlistenModell modell;
};

// Shows what the model holds.
void zeigen(HWND dialog, const SpeicherlistenModell& modell) {
  const HWND liste = GetDlgItem(dialog, IDC_SPEICHER_LISTE);
  // Emptying the box also drops its selection, so the rows come first and LB_SETCURSEL after them.
  // Rows are known by index alone: the box has to keep the order of modell.zeilen().
  SendMessageW(liste, LB_RESETCONTENT, 0, 0);
  for (const std::string& zeile : modell.zeilen()) {
    SendMessageW(liste, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(breit(zeile).c_str()));
  }
  SendMessageW(liste, LB_SETCURSEL, static_cast<WPARAM>(modell.auswahl()), 0);
  SetDlgItemTextW(dialog, IDC_SPEICHER_HINWEISE, breit(modell.hinweise()).c_str());
  for (int k : {IDC_SPEICHER_ABRUFEN, IDC_SPEICHER_UMBENENNEN, IDC_SPEICHER_LOESCHEN}) {
    EnableWindow(GetDlgItem(dialog, k), modell.knoepfeFrei());
  }
}

// Runs an event on the model in the window's error boundary, then shows
// what the model holds.
void ereignis(HWND dialog, Listenfenster& s, const std::function<void()>& handler) {
  // befehl catches a std::exception and shows it, so the controls are refilled even after a
  // handler that failed halfway.
  s.form.befehl(handler);
  zeigen(dialog, s.modell);
}

INT_PTR CALLBACK speicherProzedur(HWND dialog, UINT nachricht, WPARAM wp, LPARAM lp) {
  if (nachricht == WM_INITDIALOG) {
    // Stored before anything else: messages that arrive earlier find a null pointer and are left
    // to the dialog manager by the check below.
    SetWindowLongPtrW(dialog, DWLP_USER, lp);
    auto& s = *reinterpret_cast<Listenfenster*>(lp);
    SetWindowTextW(dialog, w(kListeTitel).c_str());
    SetDlgItemTextW(dialog, IDC_SPEICHER_ABRUFEN, w(kListeAbrufen).c_str());
    SetDlgItemTextW(dialog, IDC_SPEICHER_UMBENENNEN, w(kListeUmbenennen).c_str());
    SetDlgItemTextW(dialog, IDC_SPEICHER_LOESCHEN, w(kListeLoeschen).c_str());
    SetDlgItemTextW(dialog, IDCANCEL, w(kListeSchliessen).c_str());
    // A read that throws a std::exception is reported in a box, and the dialog still opens with
    // what the model holds.
    ereignis(dialog, s, [&s] { s.modell.lesen(); });
    SetFocus(GetDlgItem(dialog, IDC_SPEICHER_LISTE));
    return FALSE;  // the focus is set
  }
  auto* s = reinterpret_cast<Listenfenster*>(GetWindowLongPtrW(dialog, DWLP_USER));
  if (s == nullptr || nachricht != WM_COMMAND) return FALSE;
  switch (LOWORD(wp)) {
    case IDC_SPEICHER_LISTE:
      if (HIWORD(wp) == LBN_SELCHANGE) {
        s->modell.zeileWaehlen(static_cast<int>(SendMessageW(reinterpret_cast<HWND>(lp), LB_GETCURSEL, 0, 0)));
      }
      // A double click's first click has already sent LBN_SELCHANGE, so the model knows the row
      // when LBN_DBLCLK falls through to the recall.
      if (HIWORD(wp) != LBN_DBLCLK) return FALSE;
      [[fallthrough]];
    case IDOK:  // Enter, wherever no button has the focus
    case IDC_SPEICHER_ABRUFEN:
      // Needs no ereignis: the callback given to the model in speicherliste calls
      // TForm1::speicherAbrufen, which has its own error boundary.
      s->modell.abrufen();
      return TRUE;
    case IDC_SPEICHER_UMBENENNEN:
      ereignis(dialog, *s, [dialog, s] {
        // The input box belongs to this dialog, not to the main window, which is disabled while
        // the list is open.
        s->modell.umbenennen([dialog](const std::string& alt) {
          return schmal(InputBox(dialog, w(kUmbenennenTitel), w(kUmbenennenFrage), breit(alt)));
        });
      });
      return TRUE;
    case IDC_SPEICHER_LOESCHEN:
      ereignis(dialog, *s, [dialog, s] {
        // The question is put from inside the model's loeschen, with fragen returning true only
        // for kLoeschenJa.
        s->modell.loeschen([dialog](const Meldung& frage) {
          return fragen(dialog, kLoeschenTitel, frage, kLoeschenJa, kLoeschenNein);
        });
      });
      return TRUE;
    case IDCANCEL:  // Escape, the close box, "Schließen"
      EndDialog(dialog, IDCANCEL);
      return TRUE;
  }
  return FALSE;
}

}  // namespace

void speicherliste(TForm1& form) {
  Listenfenster s{form, SpeicherlistenModell(form.speicher(), [&form](int zeile) { form.speicherAbrufen(zeile); })};
  DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_SPEICHER), form.handle(), speicherProzedur,
                  reinterpret_cast<LPARAM>(&s));
}
