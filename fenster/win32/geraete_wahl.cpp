// SPDX-License-Identifier: GPL-3.0-or-later
#include "geraete_wahl.h"

#include "befehle.h"
#include "fenster/geraete_wahl.h"
#include "texte/meldung.h"
#include "unicode.h"

namespace {

struct Wahl {
  const std::vector<GeraetEintrag>& geraete;
  const std::array<std::string, kAnzahlPorts>& pfade;
  int portIndex;
  std::string pfad;
};

void text(HWND dialog, int id, const Text& t) {
  SetDlgItemTextW(dialog, id, breit(uebersetzt(t)).c_str());
}

// OK only with a name.
void okFreigeben(HWND dialog) {
  const std::string name = schmal(fensterText(GetDlgItem(dialog, IDC_GERAET_NAME)));
  EnableWindow(GetDlgItem(dialog, IDOK), name.find_first_not_of(" \t") != std::string::npos);
}

INT_PTR CALLBACK wahlProzedur(HWND dialog, UINT nachricht, WPARAM w, LPARAM l) {
  auto* wahl = reinterpret_cast<Wahl*>(GetWindowLongPtrW(dialog, DWLP_USER));
  switch (nachricht) {
    case WM_INITDIALOG: {
      wahl = reinterpret_cast<Wahl*>(l);
      SetWindowLongPtrW(dialog, DWLP_USER, l);
      SetWindowTextW(dialog, breit(uebersetzt(kWahlTitel)).c_str());
      text(dialog, IDC_GERAET_GEFUNDEN, kWahlGefunden);
      text(dialog, IDC_GERAET_PORT_TEXT, kWahlPort);
      text(dialog, IDC_GERAET_NAME_TEXT, kWahlGeraet);
      text(dialog, IDOK, kWahlOk);
      text(dialog, IDCANCEL, kWahlAbbrechen);
      const HWND port = GetDlgItem(dialog, IDC_GERAET_PORT);
      for (std::size_t i = 0; i < wahl->pfade.size(); ++i) {
        SendMessageW(port, CB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>((L"COM " + std::to_wstring(i + 1)).c_str()));
      }
      const int index = wahl->portIndex >= 0 && wahl->portIndex < kAnzahlPorts ? wahl->portIndex : 0;
      SendMessageW(port, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
      SetDlgItemTextW(dialog, IDC_GERAET_NAME,
                      breit(wahl->pfade[static_cast<std::size_t>(index)]).c_str());
      const HWND liste = GetDlgItem(dialog, IDC_GERAET_LISTE);
      for (const GeraetEintrag& g : wahl->geraete) {
        SendMessageW(liste, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(breit(eintragText(g)).c_str()));
      }
      if (wahl->geraete.empty()) {
        SendMessageW(liste, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(breit(uebersetzt(kWahlKeine)).c_str()));
        EnableWindow(liste, FALSE);
      }
      okFreigeben(dialog);
      // The list first: picking the port is what the dialog is for.
      SetFocus(wahl->geraete.empty() ? GetDlgItem(dialog, IDC_GERAET_NAME) : liste);
      return FALSE;  // the focus is set
    }
    case WM_COMMAND:
      switch (LOWORD(w)) {
        case IDC_GERAET_PORT:
          if (HIWORD(w) == CBN_SELCHANGE) {
            const auto i = SendMessageW(reinterpret_cast<HWND>(l), CB_GETCURSEL, 0, 0);
            if (i >= 0 && i < kAnzahlPorts) {
              SetDlgItemTextW(dialog, IDC_GERAET_NAME, breit(wahl->pfade[static_cast<std::size_t>(i)]).c_str());
            }
          }
          return TRUE;
        case IDC_GERAET_LISTE: {
          const auto i = SendMessageW(reinterpret_cast<HWND>(l), LB_GETCURSEL, 0, 0);
          const bool gueltig = i >= 0 && static_cast<std::size_t>(i) < wahl->geraete.size();
          if (HIWORD(w) == LBN_SELCHANGE && gueltig) {
            SetDlgItemTextW(dialog, IDC_GERAET_NAME,
                            breit(wahl->geraete[static_cast<std::size_t>(i)].zuordnung()).c_str());
          }
          if (HIWORD(w) == LBN_DBLCLK && gueltig) PostMessageW(dialog, WM_COMMAND, IDOK, 0);
          return TRUE;
        }
        case IDC_GERAET_NAME:
          if (HIWORD(w) == EN_CHANGE) okFreigeben(dialog);
          return TRUE;
        case IDOK:
          wahl->portIndex =
              static_cast<int>(SendDlgItemMessageW(dialog, IDC_GERAET_PORT, CB_GETCURSEL, 0, 0));
          wahl->pfad = schmal(fensterText(GetDlgItem(dialog, IDC_GERAET_NAME)));
          [[fallthrough]];
        case IDCANCEL:  // Escape and the close box too
          EndDialog(dialog, LOWORD(w));
          return TRUE;
      }
      break;
  }
  return FALSE;
}

}  // namespace

std::optional<std::pair<int, std::string>> geraeteWahl(
    HWND fenster, const std::vector<GeraetEintrag>& geraete,
    const std::array<std::string, kAnzahlPorts>& pfade, int portIndex) {
  Wahl wahl{geraete, pfade, portIndex, {}};
  if (DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_GERAETE), fenster,
                      wahlProzedur, reinterpret_cast<LPARAM>(&wahl)) != IDOK) {
    return std::nullopt;
  }
  return std::pair{wahl.portIndex, wahl.pfad};
}
