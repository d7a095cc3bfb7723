// SPDX-License-Identifier: GPL-3.0-or-later
#include "steuerport/win32/steuerport_dialog.h"

#include <commctrl.h>

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "fenster/win32/unicode.h"
#include "steuerport/steuerport.h"
#include "steuerport/steuerport_bedienung.h"

namespace {

enum : WORD {
  IDC_AN = 100,
  IDC_ERKLAERUNG,
  IDC_ADRESSE_TEXT,
  IDC_ADRESSE,
  IDC_WARNUNG,
  IDC_PORT_TEXT,
  IDC_PORT,
  IDC_PORT_DREHER,
  IDC_ZUSTAND_TEXT,
  IDC_ZUSTAND,
};

// The predefined window classes of a dialog template.
constexpr WORD kKnopf = 0x0080, kZeile = 0x0081, kText = 0x0082, kListe = 0x0085;

// A dialog template in memory (DLGTEMPLATE and its items): the window is
// described once, and the dialog manager gives it Tab, the arrow keys, the
// accelerator letters, Enter and Escape.
class Vorlage {
 public:
  Vorlage(const std::wstring& titel, short breite, short hoehe) {
    doppelwort(DS_MODALFRAME | DS_CENTER | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU);
    doppelwort(0);
    w_.insert(w_.end(), {0, 0, 0, static_cast<WORD>(breite), static_cast<WORD>(hoehe), 0, 0});
    text(titel);
    w_.push_back(8);
    text(L"MS Shell Dlg");
  }

  template <typename Klasse>
  void element(Klasse klasse, DWORD stil, short x, short y, short breite, short hoehe, WORD id,
               const std::wstring& beschriftung = {}) {
    if (w_.size() % 2 != 0) w_.push_back(0);  // each item on a DWORD boundary
    doppelwort(WS_CHILD | WS_VISIBLE | stil);
    doppelwort(0);
    w_.insert(w_.end(), {static_cast<WORD>(x), static_cast<WORD>(y), static_cast<WORD>(breite),
                         static_cast<WORD>(hoehe), id});
    if constexpr (std::is_same_v<Klasse, WORD>) {
      w_.insert(w_.end(), {0xFFFF, klasse});
    } else {
      text(klasse);
    }
    text(beschriftung);
    w_.push_back(0);  // no creation data
    ++w_[4];          // the count of items
  }

  const DLGTEMPLATE* daten() const { return reinterpret_cast<const DLGTEMPLATE*>(w_.data()); }

 private:
  void doppelwort(DWORD d) { w_.insert(w_.end(), {LOWORD(d), HIWORD(d)}); }
  void text(const std::wstring& t) {
    w_.insert(w_.end(), t.begin(), t.end());
    w_.push_back(0);
  }

  std::vector<WORD> w_;
};

std::wstring text(const Text& t) { return breit(uebersetzt(t)); }

struct Sitzung {
  SteuerportWahl& wahl;
  Steuerport& steuerport;
  std::optional<SteuerportZustandFolgen> folgen;
};

void freigeben(HWND dialog, const SteuerportWahl& wahl) {
  for (int id : {IDC_ADRESSE, IDC_PORT, IDC_PORT_DREHER}) {
    EnableWindow(GetDlgItem(dialog, id), wahl.felderFrei());
  }
  ShowWindow(GetDlgItem(dialog, IDC_WARNUNG), wahl.warnen() ? SW_SHOW : SW_HIDE);
}

void anlegen(HWND dialog, Sitzung& s) {
  CheckDlgButton(dialog, IDC_AN, s.wahl.an() ? BST_CHECKED : BST_UNCHECKED);
  const HWND liste = GetDlgItem(dialog, IDC_ADRESSE);
  for (const SteuerportWahl::Adresse& a : s.wahl.adressen()) {
    SendMessageW(liste, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(breit(a.text.wortlaut()).c_str()));
  }
  SendMessageW(liste, CB_SETCURSEL, static_cast<WPARAM>(s.wahl.adresse()), 0);
  const HWND dreher = GetDlgItem(dialog, IDC_PORT_DREHER);
  SendMessageW(dreher, UDM_SETBUDDY, reinterpret_cast<WPARAM>(GetDlgItem(dialog, IDC_PORT)), 0);
  SendMessageW(dreher, UDM_SETRANGE32, 1, 65535);
  SendMessageW(dreher, UDM_SETPOS32, 0, s.wahl.port());
  freigeben(dialog, s.wahl);
  s.folgen.emplace(s.steuerport, [dialog](const std::string& zeile) {
    SetDlgItemTextW(dialog, IDC_ZUSTAND, breit(zeile).c_str());
  });
}

// OK takes the port as typed, or says what it must be.
bool portGenommen(HWND dialog, SteuerportWahl& wahl) {
  const HWND zeile = GetDlgItem(dialog, IDC_PORT);
  if (wahl.portLesen(schmal(fensterText(zeile)))) return true;
  MessageBoxW(dialog, text(kSteuerportPortUngueltig).c_str(), text(kSteuerportTitel).c_str(),
              MB_OK | MB_ICONWARNING);
  SetFocus(zeile);
  SendMessageW(zeile, EM_SETSEL, 0, -1);
  return false;
}

INT_PTR CALLBACK prozedur(HWND dialog, UINT nachricht, WPARAM w, LPARAM l) {
  if (nachricht == WM_INITDIALOG) {
    SetWindowLongPtrW(dialog, DWLP_USER, l);
    anlegen(dialog, *reinterpret_cast<Sitzung*>(l));
    return TRUE;  // the focus to the first control
  }
  auto* s = reinterpret_cast<Sitzung*>(GetWindowLongPtrW(dialog, DWLP_USER));
  if (s == nullptr) return FALSE;
  switch (nachricht) {
    case WM_COMMAND:
      switch (LOWORD(w)) {
        case IDC_AN:
          s->wahl.anSetzen(IsDlgButtonChecked(dialog, IDC_AN) == BST_CHECKED);
          freigeben(dialog, s->wahl);
          return TRUE;
        case IDC_ADRESSE:
          if (HIWORD(w) != CBN_SELCHANGE) break;
          s->wahl.adresseWaehlen(static_cast<int>(
              SendMessageW(reinterpret_cast<HWND>(l), CB_GETCURSEL, 0, 0)));
          freigeben(dialog, s->wahl);
          return TRUE;
        case IDOK:
          // A port field that is off keeps the port as it was.
          if (s->wahl.felderFrei() && !portGenommen(dialog, s->wahl)) return TRUE;
          EndDialog(dialog, IDOK);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, IDCANCEL);
          return TRUE;
      }
      break;
    case WM_CTLCOLORSTATIC:
      if (reinterpret_cast<HWND>(l) != GetDlgItem(dialog, IDC_WARNUNG)) break;
      SetTextColor(reinterpret_cast<HDC>(w), RGB(176, 0, 0));
      SetBkColor(reinterpret_cast<HDC>(w), GetSysColor(COLOR_BTNFACE));
      return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
    case WM_DESTROY:
      s->folgen.reset();
      break;
  }
  return FALSE;
}

}  // namespace

bool steuerportDialog(HWND fenster, SteuerportWahl& wahl, Steuerport& steuerport) {
  // In dialog units; a line of the dialog's font is 8 high.
  Vorlage v(text(kSteuerportTitel), 280, 166);
  v.element(kKnopf, BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP, 7, 7, 266, 10, IDC_AN,
            text(kSteuerportAn));
  v.element(kText, SS_LEFT | SS_NOPREFIX, 7, 21, 266, 26, IDC_ERKLAERUNG,
            text(kSteuerportErklaerung));
  v.element(kText, SS_LEFT, 7, 55, 50, 8, IDC_ADRESSE_TEXT, text(kSteuerportAdresse));
  v.element(kListe, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_GROUP, 60, 53, 213, 60,
            IDC_ADRESSE);
  v.element(kText, SS_LEFT | SS_NOPREFIX, 60, 70, 213, 18, IDC_WARNUNG, text(kSteuerportWarnung));
  v.element(kText, SS_LEFT, 7, 95, 50, 8, IDC_PORT_TEXT, text(kSteuerportPort));
  v.element(kZeile, ES_NUMBER | ES_LEFT | WS_BORDER | WS_TABSTOP | WS_GROUP, 60, 93, 50, 12,
            IDC_PORT);
  v.element(std::wstring(UPDOWN_CLASSW),
            UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 0, 0, 0, 0,
            IDC_PORT_DREHER);
  v.element(kText, SS_LEFT, 7, 112, 50, 8, IDC_ZUSTAND_TEXT, text(kSteuerportZustand));
  v.element(kText, SS_LEFT | SS_NOPREFIX, 60, 112, 213, 32, IDC_ZUSTAND);
  v.element(kKnopf, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 169, 146, 50, 14, IDOK,
            text(kSteuerportOk));
  v.element(kKnopf, BS_PUSHBUTTON | WS_TABSTOP, 223, 146, 50, 14, IDCANCEL,
            text(kSteuerportAbbrechen));
  Sitzung s{wahl, steuerport, std::nullopt};
  return DialogBoxIndirectParamW(GetModuleHandleW(nullptr), v.daten(), fenster, prozedur,
                                 reinterpret_cast<LPARAM>(&s)) == IDOK;
}
