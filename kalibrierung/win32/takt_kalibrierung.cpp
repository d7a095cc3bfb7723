// SPDX-License-Identifier: GPL-3.0-or-later
#include "takt_kalibrierung.h"

#include <cstdint>
#include <optional>
#include <string>

#include "fenster/win32/unicode.h"
#include "kalibrier_nummern.h"
#include "kalibrierung/kalibrier_dialog.h"
#include "tuning/abstimmung.h"

namespace {

// Often enough that a retuned VFO shows before the operator reads it off.
constexpr UINT kNachsehenMs = 100;
constexpr UINT_PTR kUhr = 1;

struct Kalibrierung {
  KalibrierDialog modell;
  std::int32_t neuerTakt = 0;
};

void text(HWND dialog, int id, const std::string& t) { SetDlgItemTextW(dialog, id, breit(t).c_str()); }

void zeigen(HWND dialog, const KalibrierDialog& modell) {
  const KalibrierAnzeige a = modell.anzeige();
  text(dialog, IDC_ANLEITUNG, a.anleitung);
  text(dialog, IDC_EINGABETEXT, a.eingabeText);
  text(dialog, IDC_ALTERTAKT, a.alterTakt);
  text(dialog, IDC_NEUERTAKT, a.neuerTakt);
  text(dialog, IDC_AENDERUNG, a.aenderung);
  text(dialog, IDC_MELDUNG, a.meldung);
  text(dialog, IDC_HINWEIS, a.hinweis);
  EnableWindow(GetDlgItem(dialog, IDOK), a.okErlaubt);
}

INT_PTR CALLBACK dialogProzedur(HWND dialog, UINT nachricht, WPARAM w, LPARAM l) {
  auto* k = reinterpret_cast<Kalibrierung*>(GetWindowLongPtrW(dialog, DWLP_USER));
  switch (nachricht) {
    case WM_INITDIALOG: {
      SetWindowLongPtrW(dialog, DWLP_USER, l);
      k = reinterpret_cast<Kalibrierung*>(l);
      SetWindowTextW(dialog, breit(uebersetzt(kKalibrierTitel)).c_str());
      text(dialog, IDC_ZAEHLER, uebersetzt(kKalibrierZaehler));
      text(dialog, IDC_SCHWEBUNG, uebersetzt(kKalibrierSchwebung));
      text(dialog, IDC_ALTERTAKT_TEXT, uebersetzt(kKalibrierAlterTakt));
      text(dialog, IDC_NEUERTAKT_TEXT, uebersetzt(kKalibrierNeuerTakt));
      text(dialog, IDC_AENDERUNG_TEXT, uebersetzt(kKalibrierAenderung));
      text(dialog, IDOK, uebersetzt(kKalibrierOk));
      text(dialog, IDCANCEL, uebersetzt(kKalibrierAbbrechen));
      CheckRadioButton(dialog, IDC_ZAEHLER, IDC_SCHWEBUNG, IDC_ZAEHLER);
      const HWND eingabe = GetDlgItem(dialog, IDC_EINGABE);
      SendMessageW(eingabe, EM_LIMITTEXT, kKalibrierEingabeLaenge, 0);
      zeigen(dialog, k->modell);
      SetTimer(dialog, kUhr, kNachsehenMs, nullptr);
      SetFocus(eingabe);
      return FALSE;  // the focus is set
    }
    case WM_TIMER:
      if (w == kUhr && k->modell.nachfuehren()) zeigen(dialog, k->modell);
      return TRUE;
    case WM_CTLCOLORSTATIC:
      // Why a value is refused, in red.
      if (reinterpret_cast<HWND>(l) != GetDlgItem(dialog, IDC_MELDUNG)) break;
      SetTextColor(reinterpret_cast<HDC>(w), RGB(176, 0, 0));
      SetBkColor(reinterpret_cast<HDC>(w), GetSysColor(COLOR_BTNFACE));
      return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
    case WM_COMMAND:
      switch (LOWORD(w)) {
        case IDC_ZAEHLER:
        case IDC_SCHWEBUNG:
          if (HIWORD(w) != BN_CLICKED) break;
          k->modell.artWaehlen(IsDlgButtonChecked(dialog, IDC_ZAEHLER) == BST_CHECKED
                                   ? KalibrierArt::zaehler
                                   : KalibrierArt::schwebung);
          zeigen(dialog, k->modell);
          return TRUE;
        case IDC_EINGABE:
          if (HIWORD(w) != EN_CHANGE) break;
          k->modell.eingabeSetzen(schmal(fensterText(reinterpret_cast<HWND>(l))));
          zeigen(dialog, k->modell);
          return TRUE;
        case IDOK: {
          // Enter comes here even while OK is greyed: the model decides.
          const std::optional<std::int32_t> takt = k->modell.annehmen();
          if (!takt) {
            zeigen(dialog, k->modell);
            return TRUE;
          }
          k->neuerTakt = *takt;
          KillTimer(dialog, kUhr);
          EndDialog(dialog, IDOK);
          return TRUE;
        }
        case IDCANCEL:  // also Escape and the close box
          KillTimer(dialog, kUhr);
          EndDialog(dialog, IDCANCEL);
          return TRUE;
      }
      break;
  }
  return FALSE;
}

}  // namespace

void taktKalibrieren(HWND fenster, Abstimmung& abstimmung) {
  Kalibrierung k{KalibrierDialog(abstimmung)};
  if (DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_KALIBRIERUNG), fenster,
                      dialogProzedur, reinterpret_cast<LPARAM>(&k)) != IDOK) {
    return;
  }
  abstimmung.taktSetzen(k.neuerTakt);
}
