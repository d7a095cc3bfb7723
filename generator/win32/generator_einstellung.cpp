// SPDX-License-Identifier: GPL-3.0-or-later
#include "generator_einstellung.h"

#include <cstddef>
#include <optional>
#include <string>

#include "fenster/win32/unicode.h"
#include "generator/generator_dialog.h"
#include "generator_nummern.h"
#include "tuning/abstimmung.h"

namespace {

struct Einstellung {
  GeneratorDialog modell;
  Generatorwerte werte;
};

// The input of each field, by GeneratorFeld.
int feldId(std::size_t feld) {
  switch (feld) {
    case kFeldTakt: return IDC_GEN_TAKT;
    case kFeldEndfrequenz: return IDC_GEN_ENDE;
    case kFeldZwischenfrequenz: return IDC_GEN_ZF;
    default: return IDC_GEN_BAND + static_cast<int>(feld - kFeldBand0);
  }
}

void text(HWND dialog, int id, const std::string& t) { SetDlgItemTextW(dialog, id, breit(t).c_str()); }

void zeigen(HWND dialog, const GeneratorDialog& modell) {
  const GeneratorAnzeige a = modell.anzeige();
  SendDlgItemMessageW(dialog, IDC_GEN_BAUSTEIN, CB_SETCURSEL, static_cast<WPARAM>(a.baustein), 0);
  text(dialog, IDC_GEN_MELDUNG, a.meldung);
  EnableWindow(GetDlgItem(dialog, IDOK), a.okErlaubt);
}

void anlegen(HWND dialog, const GeneratorDialog& modell) {
  SetWindowTextW(dialog, breit(uebersetzt(kGeneratorTitel)).c_str());
  text(dialog, IDC_GEN_BAUSTEIN_TEXT, uebersetzt(kGeneratorBaustein));
  for (const std::string& name : modell.anzeige().bausteine) {
    SendDlgItemMessageW(dialog, IDC_GEN_BAUSTEIN, CB_ADDSTRING, 0,
                        reinterpret_cast<LPARAM>(breit(name).c_str()));
  }
  text(dialog, IDC_GEN_TAKT_TEXT, GeneratorDialog::feldText(kFeldTakt));
  text(dialog, IDC_GEN_ENDE_TEXT, GeneratorDialog::feldText(kFeldEndfrequenz));
  text(dialog, IDC_GEN_ZF_TEXT, GeneratorDialog::feldText(kFeldZwischenfrequenz));
  text(dialog, IDC_GEN_BAENDER, uebersetzt(kGeneratorBaender));
  text(dialog, IDC_GEN_KOPF_BAND, uebersetzt(kGeneratorBand));
  text(dialog, IDC_GEN_KOPF_VOREINSTELLUNG, uebersetzt(kGeneratorVoreinstellung));
  text(dialog, IDC_GEN_KOPF_ZF, uebersetzt(kGeneratorZfAddieren));
  text(dialog, IDC_GEN_HINWEIS, uebersetzt(kGeneratorHinweis));
  text(dialog, IDOK, uebersetzt(kGeneratorOk));
  text(dialog, IDCANCEL, uebersetzt(kGeneratorAbbrechen));
  for (std::size_t b = 0; b < kBaender.size(); ++b) {
    const int i = static_cast<int>(b);
    text(dialog, IDC_GEN_BAND_TEXT + i, GeneratorDialog::feldText(kFeldBand0 + b));
    CheckDlgButton(dialog, IDC_GEN_BAND_ZF + i, modell.zfAddieren(b) ? BST_CHECKED : BST_UNCHECKED);
  }
  // The texts before their EN_CHANGE reaches the model: they are its own.
  for (std::size_t f = 0; f < kGeneratorFelder; ++f) {
    SendDlgItemMessageW(dialog, feldId(f), EM_LIMITTEXT, kGeneratorEingabeLaenge, 0);
    text(dialog, feldId(f), modell.text(f));
  }
}

INT_PTR CALLBACK dialogProzedur(HWND dialog, UINT nachricht, WPARAM w, LPARAM l) {
  auto* e = reinterpret_cast<Einstellung*>(GetWindowLongPtrW(dialog, DWLP_USER));
  switch (nachricht) {
    case WM_INITDIALOG: {
      SetWindowLongPtrW(dialog, DWLP_USER, l);
      e = reinterpret_cast<Einstellung*>(l);
      anlegen(dialog, e->modell);
      zeigen(dialog, e->modell);
      const HWND takt = GetDlgItem(dialog, IDC_GEN_TAKT);
      SetFocus(takt);
      SendMessageW(takt, EM_SETSEL, 0, -1);
      return FALSE;  // the focus is set
    }
    case WM_CTLCOLORSTATIC:
      // Why a value is refused, in red.
      if (reinterpret_cast<HWND>(l) != GetDlgItem(dialog, IDC_GEN_MELDUNG)) break;
      SetTextColor(reinterpret_cast<HDC>(w), RGB(176, 0, 0));
      SetBkColor(reinterpret_cast<HDC>(w), GetSysColor(COLOR_BTNFACE));
      return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
    case WM_COMMAND: {
      const int id = LOWORD(w);
      if (id == IDC_GEN_BAUSTEIN && HIWORD(w) == CBN_SELCHANGE) {
        e->modell.bausteinWaehlen(
            static_cast<int>(SendDlgItemMessageW(dialog, IDC_GEN_BAUSTEIN, CB_GETCURSEL, 0, 0)));
        text(dialog, IDC_GEN_TAKT, e->modell.text(kFeldTakt));
        zeigen(dialog, e->modell);
        return TRUE;
      }
      if (id >= IDC_GEN_BAND_ZF && id < IDC_GEN_BAND_ZF + static_cast<int>(kBaender.size()) &&
          HIWORD(w) == BN_CLICKED) {
        e->modell.zfAddierenSetzen(static_cast<std::size_t>(id - IDC_GEN_BAND_ZF),
                                   IsDlgButtonChecked(dialog, id) == BST_CHECKED);
        zeigen(dialog, e->modell);
        return TRUE;
      }
      if (HIWORD(w) == EN_CHANGE) {
        for (std::size_t f = 0; f < kGeneratorFelder; ++f) {
          if (feldId(f) != id) continue;
          e->modell.textSetzen(f, schmal(fensterText(reinterpret_cast<HWND>(l))));
          zeigen(dialog, e->modell);
          return TRUE;
        }
        break;
      }
      if (id == IDOK) {
        // Enter comes here even while OK is greyed: the model decides.
        const std::optional<Generatorwerte> werte = e->modell.annehmen();
        if (!werte) {
          zeigen(dialog, e->modell);
          return TRUE;
        }
        e->werte = *werte;
        EndDialog(dialog, IDOK);
        return TRUE;
      }
      if (id == IDCANCEL) {  // also Escape and the close box
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      break;
    }
  }
  return FALSE;
}

}  // namespace

void generatorEinstellen(HWND fenster, Abstimmung& abstimmung) {
  const Generatorwerte jetzt = generatorwerte(abstimmung.zustand());
  Einstellung e{GeneratorDialog(jetzt), jetzt};
  if (DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_GENERATOR), fenster,
                      dialogProzedur, reinterpret_cast<LPARAM>(&e)) != IDOK) {
    return;
  }
  abstimmung.generatorSetzen(e.werte);
}
