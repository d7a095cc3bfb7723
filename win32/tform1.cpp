// SPDX-License-Identifier: GPL-3.0-or-later
#include "tform1.h"

#include <commctrl.h>

#include <algorithm>
#include <exception>
#include <utility>

#include "befehle.h"
#include "texte/fehler.h"
#include "eingabedialog.h"
#include "meldungen.h"
#include "tuning/frequenztext.h"
#include "tuning/tabellen.h"
#include "unicode.h"
#include "zugriffstasten.h"

namespace {

constexpr wchar_t kKlasse[] = L"TForm1";

// The layout was drawn at 96 dpi for a window of 800 x 600, frame included.
constexpr int kAussenBreite = 800;
constexpr int kAussenHoehe = 600;
constexpr int kSchrifthoehe = 11;       // 8 point
constexpr int kGrosseSchrifthoehe = 32; // 24 point, the dial

// "MS Sans Serif" is a bitmap font of a few fixed sizes; its TrueType
// successor has the same shape and scales.
HFONT schriftAnlegen(int hoehe) {
  return CreateFontW(-hoehe, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_SWISS, L"Microsoft Sans Serif");
}

template <typename Tabelle, typename Feld>
std::vector<std::wstring> texte(const Tabelle& tabelle, Feld feld) {
  std::vector<std::wstring> liste;
  for (const auto& zeile : tabelle) liste.push_back(breit(feld(zeile)));
  return liste;
}

bool istRadioItem(HWND s) {
  const int id = GetDlgCtrlID(s);
  return id >= ID_RADIOGROUP1 && id < ID_GRUPPENENDE;
}

}  // namespace

TForm1::TForm1(HINSTANCE instanz, Portanschluss& port) : instanz_(instanz), sitzung_(*this, port) {
  WNDCLASSEXW klasse{};
  klasse.cbSize = sizeof klasse;
  klasse.lpfnWndProc = fensterProzedur;
  klasse.hInstance = instanz;
  klasse.hIcon = static_cast<HICON>(LoadImageW(instanz, MAKEINTRESOURCEW(IDI_QWIRP), IMAGE_ICON,
                                               GetSystemMetrics(SM_CXICON),
                                               GetSystemMetrics(SM_CYICON), 0));
  klasse.hIconSm = static_cast<HICON>(LoadImageW(instanz, MAKEINTRESOURCEW(IDI_QWIRP), IMAGE_ICON,
                                                 GetSystemMetrics(SM_CXSMICON),
                                                 GetSystemMetrics(SM_CYSMICON), 0));
  klasse.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  klasse.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  klasse.lpszClassName = kKlasse;
  RegisterClassExW(&klasse);

  const HDC bildschirm = GetDC(nullptr);
  dpi_ = GetDeviceCaps(bildschirm, LOGPIXELSY);
  ReleaseDC(nullptr, bildschirm);
  schrift_ = schriftAnlegen(px(kSchrifthoehe));
  grosseSchrift_ = schriftAnlegen(px(kGrosseSchrifthoehe));
  bild_ = static_cast<HBITMAP>(LoadImageW(instanz, MAKEINTRESOURCEW(IDB_EMPFAENGER), IMAGE_BITMAP,
                                          0, 0, LR_CREATEDIBSECTION));

  menueAnlegen();
  // Sizeable, with system menu, minimise and maximise; the controls keep
  // their places when it is resized.
  form_ = CreateWindowExW(0, kKlasse, L"Form1", WS_OVERLAPPEDWINDOW, px(200),
                          px(36), px(kAussenBreite), px(kAussenHoehe), nullptr, MainMenu1,
                          instanz, this);
  steuerelementeAnlegen();

  // Only the shortcuts of the menu: Alt+F4, F2, F3, F4, F7..F12.
  std::vector<ACCEL> tasten = {{FVIRTKEY | FALT, VK_F4, ID_BEENDEN1},
                               {FVIRTKEY, VK_F2, ID_FREQUENZ2},
                               {FVIRTKEY, VK_F3, ID_UP1},
                               {FVIRTKEY, VK_F4, ID_DOWN1}};
  for (WORD k = 0; k < kSchritte.size(); ++k) {
    tasten.push_back({FVIRTKEY, static_cast<WORD>(VK_F7 + k), static_cast<WORD>(ID_N100KHZ1 + k)});
  }
  kurztasten_ = CreateAcceleratorTableW(tasten.data(), static_cast<int>(tasten.size()));
}

TForm1::~TForm1() {
  if (IsWindow(form_)) DestroyWindow(form_);
  DestroyAcceleratorTable(kurztasten_);
  DeleteObject(bild_);
  DeleteObject(grosseSchrift_);
  DeleteObject(schrift_);
}

int TForm1::px(int wert) const { return MulDiv(wert, dpi_, 96); }

HWND TForm1::steuerelement(const wchar_t* klasse, const std::wstring& text, DWORD stil, int x,
                           int y, int breite, int hoehe, int id, HFONT schrift) {
  const HWND s = CreateWindowExW(0, klasse, text.c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | stil,
                                 px(x), px(y), px(breite), px(hoehe), form_,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instanz_, nullptr);
  SendMessageW(s, WM_SETFONT, reinterpret_cast<WPARAM>(schrift ? schrift : schrift_), FALSE);
  return s;
}

HWND TForm1::knopf(const wchar_t* text, int x, int y, int breite, int hoehe, int id) {
  return steuerelement(WC_BUTTONW, text, BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, x, y, breite, hoehe, id);
}

// The items share the height inside the frame below its caption equally, the
// rest of the division half above the first; they start 8 pixels in. The
// items come before their frame, so that they lie above it; the frame, a
// group of its own, ends the items' group for the arrow keys.
TForm1::RadioGruppe TForm1::gruppe(const wchar_t* titel, const std::vector<std::wstring>& eintraege,
                                   int x, int y, int breite, int hoehe, int ersteId) {
  RadioGruppe g;
  g.ersteId = ersteId;
  constexpr int kZeile = 13;  // text height of the window's font at 96 dpi
  const int n = static_cast<int>(eintraege.size());
  const int innen = hoehe - kZeile - 5;
  const int itemHoehe = innen / n;
  const int oben = kZeile + 1 + (innen % n) / 2;
  for (int i = 0; i < n; ++i) {
    g.items.push_back(steuerelement(WC_BUTTONW, eintraege[static_cast<std::size_t>(i)],
                                    BS_RADIOBUTTON | (i == 0 ? WS_GROUP : 0), x + 8,
                                    y + oben + i * itemHoehe, breite - 10 - 8, itemHoehe,
                                    ersteId + i));
  }
  g.rahmen = steuerelement(WC_BUTTONW, titel, BS_GROUPBOX | WS_GROUP, x, y, breite, hoehe, 0);
  return g;
}

// Created in tab order: the dialog manager's Tab follows the order of
// creation. Labels come before the frame they lie in.
void TForm1::steuerelementeAnlegen() {
  Label1 = steuerelement(WC_STATICW, L"14.123.456 Hz", SS_LEFT | SS_NOPREFIX, 40 + 40, 16 + 24, 0,
                         0, 0, grosseSchrift_);
  Label2 = steuerelement(WC_STATICW, L"Label2", SS_LEFT | SS_NOPREFIX, 40 + 48, 16 + 72, 0, 0, 0);
  beschriftungSetzen(Label1, "14.123.456 Hz");
  beschriftungSetzen(Label2, "Label2");
  GroupBox1 = steuerelement(WC_BUTTONW, L"Frequenz", BS_GROUPBOX | WS_GROUP, 40, 16, 353, 105, 0);

  Button1 = knopf(L"&Up", 624, 368, 113, 65, ID_BUTTON1);
  Button2 = knopf(L"&Down", 432, 368, 113, 65, ID_BUTTON2);
  RadioGroup1 = gruppe(L"Schrittweite", texte(kSchritte, [](const Schritt& s) { return s.beschriftung; }),
                       224, 152, 105, 201, ID_RADIOGROUP1);
  RadioGroup2 = gruppe(L"Band", texte(kBaender, [](const Band& b) { return b.beschriftung; }), 80,
                       152, 89, 201, ID_RADIOGROUP2);
  Button3 = knopf(L"&Frequenzeingabe", 432, 488, 113, 41, ID_BUTTON3);
  RadioGroup3 = gruppe(L"Port", texte(kPorts, [](const char* t) { return t; }), 80, 440, 89, 97,
                       ID_RADIOGROUP3);
  Button4 = knopf(L"&Quitt", 624, 488, 113, 41, ID_BUTTON4);
  Button5 = knopf(L"&Zwischenfrequenz", 48, 384, 113, 33, ID_BUTTON5);
  CheckBox1 = steuerelement(WC_BUTTONW, L"ZF-&Wert einrechnen",
                            BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP, 208, 392, 145, 17, ID_CHECKBOX1);
  SendMessageW(CheckBox1, BM_SETCHECK, BST_CHECKED, 0);
  RadioGroup4 = gruppe(L"Baudrate",
                       texte(kGeschwindigkeiten, [](const Geschwindigkeit& g) { return g.beschriftung; }),
                       224, 440, 105, 97, ID_RADIOGROUP4);
  Image1 = steuerelement(WC_STATICW, L"", SS_OWNERDRAW, 432, 16, 305, 329, ID_IMAGE1);

  auswahlZeigen(Gruppe::schritt, -1);
  auswahlZeigen(Gruppe::band, -1);
  // Port and speed take effect at the next start; start-up enables them.
  for (Gruppe g : {Gruppe::port, Gruppe::geschwindigkeit}) {
    auswahlZeigen(g, 0);
    RadioGruppe& r = gruppeVon(g);
    EnableWindow(r.rahmen, FALSE);
    for (HWND item : r.items) EnableWindow(item, FALSE);
  }
}

void TForm1::menueAnlegen() {
  MainMenu1 = CreateMenu();
  const HMENU Datei1 = CreatePopupMenu();
  AppendMenuW(Datei1, MF_STRING, ID_BEENDEN1, L"&Beenden\tAlt+F4");
  AppendMenuW(MainMenu1, MF_POPUP, reinterpret_cast<UINT_PTR>(Datei1), L"&Datei");

  const HMENU Frequenz1 = CreatePopupMenu();
  AppendMenuW(Frequenz1, MF_STRING, ID_FREQUENZ2, L"&Frequenz\tF2");
  AppendMenuW(Frequenz1, MF_STRING, ID_UP1, L"&Up\tF3");
  AppendMenuW(Frequenz1, MF_STRING, ID_DOWN1, L"&Down\tF4");
  AppendMenuW(MainMenu1, MF_POPUP, reinterpret_cast<UINT_PTR>(Frequenz1), L"&Frequenz");

  // A title without drop-down runs its command when chosen.
  AppendMenuW(MainMenu1, MF_STRING, ID_ZWISCHENFREQUENZ1, L"&Zwischenfrequenz");

  const HMENU Schrittweite1 = CreatePopupMenu();
  for (std::size_t k = 0; k < kSchritte.size(); ++k) {
    const std::wstring text = breit(kSchritte[k].menuText) + L"\tF" + std::to_wstring(7 + k);
    AppendMenuW(Schrittweite1, MF_STRING, ID_N100KHZ1 + k, text.c_str());
  }
  AppendMenuW(MainMenu1, MF_POPUP, reinterpret_cast<UINT_PTR>(Schrittweite1), L"&Schrittweite");

  AppendMenuW(MainMenu1, MF_STRING, ID_QUIT1, L"&Quitt");
}

LRESULT CALLBACK TForm1::fensterProzedur(HWND fenster, UINT nachricht, WPARAM w, LPARAM l) {
  if (nachricht == WM_NCCREATE) {
    auto* form = static_cast<TForm1*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
    form->form_ = fenster;
    SetWindowLongPtrW(fenster, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
  }
  auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(fenster, GWLP_USERDATA));
  return form ? form->nachricht(nachricht, w, l) : DefWindowProcW(fenster, nachricht, w, l);
}

LRESULT TForm1::nachricht(UINT nachricht, WPARAM w, LPARAM l) {
  switch (nachricht) {
    case WM_COMMAND:
      // Buttons, the check box and radio items report clicks; menu entries
      // and shortcuts send their number.
      if (HIWORD(w) == BN_CLICKED || l == 0) {
        befehlAusfuehren(LOWORD(w));
        return 0;
      }
      break;
    case WM_CTLCOLORSTATIC: {
      const auto dc = reinterpret_cast<HDC>(w);
      SetTextColor(dc, reinterpret_cast<HWND>(l) == Label1 ? RGB(0, 0, 0) : GetSysColor(COLOR_WINDOWTEXT));
      SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_DRAWITEM: {
      // The picture, stretched to the control without keeping its aspect.
      const auto* d = reinterpret_cast<const DRAWITEMSTRUCT*>(l);
      if (d->CtlID != ID_IMAGE1 || bild_ == nullptr) break;
      BITMAP b{};
      GetObjectW(bild_, sizeof b, &b);
      const HDC quelle = CreateCompatibleDC(d->hDC);
      const HGDIOBJ vorher = SelectObject(quelle, bild_);
      SetStretchBltMode(d->hDC, HALFTONE);
      SetBrushOrgEx(d->hDC, 0, 0, nullptr);
      StretchBlt(d->hDC, d->rcItem.left, d->rcItem.top, d->rcItem.right - d->rcItem.left,
                 d->rcItem.bottom - d->rcItem.top, quelle, 0, 0, b.bmWidth, b.bmHeight, SRCCOPY);
      SelectObject(quelle, vorher);
      DeleteDC(quelle);
      return TRUE;
    }
    case WM_ACTIVATE:
      // A window that is no dialog keeps no focused control of its own
      // when a dialog or another program takes over.
      if (LOWORD(w) == WA_INACTIVE) {
        const HWND f = GetFocus();
        if (f != nullptr && IsChild(form_, f)) fokus_ = f;
      } else if (HIWORD(w) == 0) {  // not minimised
        fokusZurueck();
      }
      return 0;
    case WM_SETFOCUS:
      fokusZurueck();
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(form_, nachricht, w, l);
}

// Focus that comes to a radio item that is not checked selects it, as on
// every Windows radio group; the focus goes back to the group's checked item
// instead, so that returning to the window changes no selection.
void TForm1::fokusZurueck() {
  HWND ziel = fokus_ && IsWindowEnabled(fokus_) ? fokus_ : Button1;
  if (SendMessageW(ziel, BM_GETCHECK, 0, 0) != BST_CHECKED) {
    for (const RadioGruppe* g : {&RadioGroup1, &RadioGroup2, &RadioGroup3, &RadioGroup4}) {
      if (std::find(g->items.begin(), g->items.end(), ziel) == g->items.end()) continue;
      ziel = Button1;
      for (HWND item : g->items) {
        if (SendMessageW(item, BM_GETCHECK, 0, 0) == BST_CHECKED) ziel = item;
      }
    }
  }
  SetFocus(ziel);
}

void TForm1::befehlAusfuehren(int id) {
  if (id >= ID_N100KHZ1 && id < ID_N100KHZ1 + static_cast<int>(kSchritte.size())) {
    befehl([this, id] { SchrittweiteClick(id - ID_N100KHZ1); });
    return;
  }
  const std::pair<RadioGruppe*, void (TForm1::*)(int)> gruppen[] = {
      {&RadioGroup1, &TForm1::RadioGroup1Click},
      {&RadioGroup2, &TForm1::RadioGroup2Click},
      {&RadioGroup3, &TForm1::RadioGroup3Click},
      {&RadioGroup4, &TForm1::RadioGroup4Click}};
  for (const auto& [g, handler] : gruppen) {
    const int index = id - g->ersteId;
    if (index >= 0 && index < static_cast<int>(g->items.size())) {
      befehl([this, handler, index] { (this->*handler)(index); });
      return;
    }
  }
  switch (id) {
    case ID_BUTTON1:
    case ID_UP1: befehl([this] { Button1Click(); }); break;
    case ID_BUTTON2:
    case ID_DOWN1: befehl([this] { Button2Click(); }); break;
    case ID_BUTTON3:
    case ID_FREQUENZ2: befehl([this] { Button3Click(); }); break;
    case ID_BUTTON5:
    case ID_ZWISCHENFREQUENZ1: befehl([this] { Button5Click(); }); break;
    case ID_BUTTON4:
    case ID_QUIT1:
    case ID_BEENDEN1: befehl([this] { Button4Click(); }); break;
    case ID_CHECKBOX1: befehl([this] { CheckBox1Click(); }); break;
  }
}

void TForm1::befehl(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    fehlerAnzeigen(form_, fehlerText(e));
  }
}

// Shortcuts go first, whichever control has the focus. A letter, typed with
// or without Alt, goes to the control whose caption carries it: a push
// button runs its command, the check box takes the focus and toggles, a port
// item takes the focus. A letter no control claims is left to the system,
// so with Alt it reaches the menu bar. Menus and dialogs run message loops
// of their own, so nothing here acts while one of them is open.
bool TForm1::tasteVorab(MSG& m) {
  if (m.hwnd != form_ && !IsChild(form_, m.hwnd)) return false;
  if (TranslateAcceleratorW(form_, kurztasten_, &m)) return true;
  return (m.message == WM_CHAR || m.message == WM_SYSCHAR) && zugriffstaste(static_cast<wchar_t>(m.wParam));
}

bool TForm1::zugriffstaste(wchar_t zeichen) {
  std::vector<HWND> kandidaten = {Button1, Button2, Button3, Button4, Button5, CheckBox1};
  for (const RadioGruppe* g : {&RadioGroup1, &RadioGroup2, &RadioGroup3, &RadioGroup4}) {
    kandidaten.insert(kandidaten.end(), g->items.begin(), g->items.end());
  }
  const HWND besitzer = zugriffstasteBesitzer(kandidaten, zeichen);
  if (besitzer == nullptr) return false;
  if (besitzer == CheckBox1) {
    SetFocus(CheckBox1);
    const bool an = SendMessageW(CheckBox1, BM_GETCHECK, 0, 0) == BST_CHECKED;
    SendMessageW(CheckBox1, BM_SETCHECK, an ? BST_UNCHECKED : BST_CHECKED, 0);
    befehlAusfuehren(ID_CHECKBOX1);
  } else if (istRadioItem(besitzer)) {
    SetFocus(besitzer);
  } else {
    befehlAusfuehren(GetDlgCtrlID(besitzer));
  }
  return true;
}

void TForm1::FormCreate() {
  SetWindowPos(form_, nullptr, 1, 1, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  sitzung_.starten();
}

void TForm1::zeigen(int anzeigeart) {
  ShowWindow(form_, anzeigeart);
  UpdateWindow(form_);
  fokus_ = Button1;
  SetFocus(Button1);
}

void TForm1::Button1Click() { abstimmung().hoch(); }

void TForm1::Button2Click() { abstimmung().runter(); }

void TForm1::Button3Click() { abstimmung().frequenzEingeben(); }

void TForm1::Button4Click() {
  sitzung_.speichern();
  DestroyWindow(form_);
}

void TForm1::Button5Click() { abstimmung().zfEingeben(); }

void TForm1::CheckBox1Click() {
  abstimmung().zfSchalten(SendMessageW(CheckBox1, BM_GETCHECK, 0, 0) == BST_CHECKED);
}

void TForm1::RadioGroup1Click(int index) { abstimmung().schrittWaehlen(index); }

void TForm1::RadioGroup2Click(int index) { abstimmung().bandWaehlen(index); }

void TForm1::RadioGroup3Click(int index) { sitzung_.portWaehlen(index); }

void TForm1::RadioGroup4Click(int index) { sitzung_.geschwindigkeitWaehlen(index); }

void TForm1::SchrittweiteClick(int index) { abstimmung().schrittMenue(index); }

TForm1::RadioGruppe& TForm1::gruppeVon(Gruppe g) {
  switch (g) {
    case Gruppe::schritt: return RadioGroup1;
    case Gruppe::band: return RadioGroup2;
    case Gruppe::port: return RadioGroup3;
    case Gruppe::geschwindigkeit: return RadioGroup4;
  }
  return RadioGroup1;
}

// A label sizes itself to its text.
void TForm1::beschriftungSetzen(HWND label, const std::string& text) {
  const std::wstring t = breit(text);
  SetWindowTextW(label, t.c_str());
  const HDC dc = GetDC(label);
  const HGDIOBJ vorher = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(label, WM_GETFONT, 0, 0)));
  SIZE groesse{};
  GetTextExtentPoint32W(dc, t.c_str(), static_cast<int>(t.size()), &groesse);
  SelectObject(dc, vorher);
  ReleaseDC(label, dc);
  SetWindowPos(label, nullptr, 0, 0, groesse.cx, groesse.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm1::skalaZeigen(std::int32_t frequenz) { beschriftungSetzen(Label1, skalaText(frequenz)); }

void TForm1::vfoZeigen(std::int32_t vfoFrequenz) { beschriftungSetzen(Label2, vfoText(vfoFrequenz)); }

void TForm1::zfKnopfTextSetzen(const Meldung& text) { SetWindowTextW(Button5, breit(text.wortlaut()).c_str()); }

void TForm1::titelSetzen(const std::string& text) { SetWindowTextW(form_, breit(text).c_str()); }

// Only the checked item is a tab stop: Tab into a group then lands on its
// selection, and a group with none is passed over rather than selected.
void TForm1::auswahlZeigen(Gruppe g, int index) {
  const RadioGruppe& r = gruppeVon(g);
  for (int i = 0; i < static_cast<int>(r.items.size()); ++i) {
    const HWND item = r.items[static_cast<std::size_t>(i)];
    SendMessageW(item, BM_SETCHECK, i == index ? BST_CHECKED : BST_UNCHECKED, 0);
    const LONG_PTR stil = GetWindowLongPtrW(item, GWL_STYLE);
    SetWindowLongPtrW(item, GWL_STYLE, i == index ? stil | WS_TABSTOP : stil & ~WS_TABSTOP);
  }
}

void TForm1::gruppeFreigeben(Gruppe g) {
  const RadioGruppe& r = gruppeVon(g);
  EnableWindow(r.rahmen, TRUE);
  for (HWND item : r.items) EnableWindow(item, TRUE);
}

void TForm1::zfSchalterZeigen(bool an) {
  SendMessageW(CheckBox1, BM_SETCHECK, an ? BST_CHECKED : BST_UNCHECKED, 0);
}

void TForm1::ueberGrenzeMelden() { ::ueberGrenzeMelden(form_); }

std::string TForm1::eingabe(const Text& titel, const Text& frage, const std::string& vorgabe) {
  return schmal(InputBox(form_, breit(uebersetzt(titel)), breit(uebersetzt(frage)), breit(vorgabe)));
}
