// SPDX-License-Identifier: GPL-3.0-or-later
#include "tform1.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <string_view>
#include <utility>

#include "bandplan/bandplanzeile.h"
#include "befehle.h"
#include "fenster/beschreibung.h"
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

// A call from another thread for the window's (imFenster): the lParam
// holds it, made on the heap.
constexpr UINT kAufruf = WM_APP + 1;

constexpr UINT_PTR kRadTipp = 1;
constexpr int kTippBreite = 400;

// The first number of the controls and menu entries; 1 and 2 are the
// dialog manager's (IDOK, IDCANCEL for Enter and Escape on the window).
constexpr int kErsteId = 200;

// The menu's shortcut keys as virtual keys, with Alt or without.
ACCEL kurztaste(Taste taste, WORD id) {
  switch (taste) {
    case Taste::keine: break;
    case Taste::F2: return {FVIRTKEY, VK_F2, id};
    case Taste::F3: return {FVIRTKEY, VK_F3, id};
    case Taste::F4: return {FVIRTKEY, VK_F4, id};
    case Taste::F7: return {FVIRTKEY, VK_F7, id};
    case Taste::F8: return {FVIRTKEY, VK_F8, id};
    case Taste::F9: return {FVIRTKEY, VK_F9, id};
    case Taste::F10: return {FVIRTKEY, VK_F10, id};
    case Taste::F11: return {FVIRTKEY, VK_F11, id};
    case Taste::F12: return {FVIRTKEY, VK_F12, id};
    case Taste::AltF4: return {FVIRTKEY | FALT, VK_F4, id};
  }
  return {};
}

}  // namespace

TForm1::TForm1(HINSTANCE instanz, Portanschluss& port)
    : instanz_(instanz), form1_(vormerkung_, port) {}

void TForm1::aufbauen() {
  WNDCLASSEXW klasse{};
  klasse.cbSize = sizeof klasse;
  klasse.lpfnWndProc = fensterProzedur;
  klasse.hInstance = instanz_;
  klasse.hIcon = static_cast<HICON>(LoadImageW(instanz_, MAKEINTRESOURCEW(IDI_QWIRP), IMAGE_ICON,
                                               GetSystemMetrics(SM_CXICON),
                                               GetSystemMetrics(SM_CYICON), 0));
  klasse.hIconSm = static_cast<HICON>(LoadImageW(instanz_, MAKEINTRESOURCEW(IDI_QWIRP), IMAGE_ICON,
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
  bild_ = static_cast<HBITMAP>(LoadImageW(instanz_, MAKEINTRESOURCEW(IDB_EMPFAENGER), IMAGE_BITMAP,
                                          0, 0, LR_CREATEDIBSECTION));

  menueAnlegen();
  // Sizeable, with system menu, minimise and maximise; the controls keep
  // their places when it is resized.
  form_ = CreateWindowExW(0, kKlasse, L"Form1", WS_OVERLAPPEDWINDOW, px(200),
                          px(36), px(kAussenBreite), px(kAussenHoehe), nullptr, MainMenu1,
                          instanz_, this);
  steuerelementeAnlegen();
  tippsAnlegen();

  // Only the shortcuts of the menu.
  kurztasten_ = CreateAcceleratorTableW(tasten_.data(), static_cast<int>(tasten_.size()));
  SetWindowPos(form_, nullptr, 1, 1, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  vormerkung_.anbinden(*this);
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

int TForm1::ziel(Befehl befehl, int index) {
  ziele_.push_back({befehl, index});
  return kErsteId + static_cast<int>(ziele_.size()) - 1;
}

// The items share the height inside the frame below its caption equally, the
// rest of the division half above the first; they start 8 pixels in. The
// items come before their frame, so that they lie above it; the frame, a
// group of its own, ends the items' group for the arrow keys.
TForm1::RadioGruppe TForm1::gruppe(const Steuerelement& s) {
  RadioGruppe g;
  constexpr int kZeile = 13;  // text height of the window's font at 96 dpi
  const auto texte = eintraege(s.gruppe);
  const int n = static_cast<int>(texte.size());
  const Ort& o = s.ort;
  const int innen = o.hoehe - kZeile - 5;
  const int itemHoehe = innen / n;
  const int oben = kZeile + 1 + (innen % n) / 2;
  for (int i = 0; i < n; ++i) {
    g.items.push_back(steuerelement(WC_BUTTONW, breit(texte[static_cast<std::size_t>(i)]),
                                    BS_RADIOBUTTON | (i == 0 ? WS_GROUP : 0), o.x + 8,
                                    o.y + oben + i * itemHoehe, o.breite - 10 - 8, itemHoehe,
                                    ziel(s.befehl, i)));
  }
  g.rahmen = steuerelement(WC_BUTTONW, breit(uebersetzt(s.text)), BS_GROUPBOX | WS_GROUP, o.x,
                           o.y, o.breite, o.hoehe, 0);
  texte_.push_back({g.rahmen, s.text});
  return g;
}

// Created in the description's order, the tab order: the dialog manager's
// Tab follows the order of creation. Labels come before the frame they lie
// in, at their place inside it.
void TForm1::steuerelementeAnlegen() {
  const Steuerelement* rahmen = nullptr;
  std::vector<const Steuerelement*> innen;  // labels, made before their frame
  const auto beschriftungen = [&] {
    for (const Steuerelement* l : innen) {
      const bool skala = l->art == Art::skala;
      const HWND h = steuerelement(WC_STATICW, L"", SS_LEFT | SS_NOPREFIX, rahmen->ort.x + l->ort.x,
                                   rahmen->ort.y + l->ort.y, 0, 0, 0,
                                   skala ? grosseSchrift_ : nullptr);
      (skala ? Label1 : Label2) = h;
      beschriftungSetzen(h, skala ? "14.123.456 Hz" : "Label2");
    }
  };
  for (const Steuerelement& s : steuerelemente()) {
    if (s.art == Art::rahmen) {
      rahmen = &s;
      continue;
    }
    if (s.art == Art::skala || s.art == Art::vfo) {
      innen.push_back(&s);
      continue;
    }
    if (rahmen != nullptr) {
      beschriftungen();
      const Ort& r = rahmen->ort;
      GroupBox1 = steuerelement(WC_BUTTONW, breit(uebersetzt(rahmen->text)),
                                BS_GROUPBOX | WS_GROUP, r.x, r.y, r.breite, r.hoehe, 0);
      texte_.push_back({GroupBox1, rahmen->text});
      rahmen = nullptr;
    }
    const Ort& o = s.ort;
    switch (s.art) {
      case Art::knopf: {
        const HWND k = steuerelement(WC_BUTTONW, breit(uebersetzt(s.text)),
                                     BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, o.x, o.y, o.breite,
                                     o.hoehe, ziel(s.befehl, 0));
        if (s.befehl == Befehl::hoch) Button1 = k;
        if (s.befehl == Befehl::zfEingabe) Button5 = k;
        zugriff_.push_back(k);
        texte_.push_back({k, s.text});
        break;
      }
      case Art::schalter:
        CheckBox1 = steuerelement(WC_BUTTONW, breit(uebersetzt(s.text)),
                                  BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP, o.x, o.y, o.breite,
                                  o.hoehe, ziel(s.befehl, 0));
        SendMessageW(CheckBox1, BM_SETCHECK, BST_CHECKED, 0);
        zugriff_.push_back(CheckBox1);
        texte_.push_back({CheckBox1, s.text});
        break;
      case Art::auswahl:
        gruppen_[static_cast<std::size_t>(s.gruppe)] = gruppe(s);
        break;
      case Art::bild:
        Image1 = steuerelement(WC_STATICW, L"", SS_OWNERDRAW, o.x, o.y, o.breite, o.hoehe,
                               ziel(Befehl::keiner, 0));
        break;
      default:
        break;
    }
  }
  // The radio items take accelerator letters after the buttons and the box.
  for (const RadioGruppe& g : gruppen_) zugriff_.insert(zugriff_.end(), g.items.begin(), g.items.end());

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

namespace {

// A menu entry's text with its shortcut key, as the menu shows it.
std::wstring menueText(const Menueeintrag& e) {
  std::wstring text = breit(eintragText(e));
  if (e.taste != Taste::keine) {
    text += L'\t';
    text += breit(tastenName(e.taste));
  }
  return text;
}

}  // namespace

// The menus of the description. An Extras entry stays grey until something
// is offered for it (anbieten).
void TForm1::menueAnlegen() {
  MainMenu1 = CreateMenu();
  UINT stelle = 0;
  for (const Menue& m : menues()) {
    const std::wstring titel = breit(uebersetzt(m.titel));
    menueTexte_.push_back({MainMenu1, stelle++, true, m.titel, Taste::keine, 0});
    if (m.befehl != Befehl::keiner) {
      // A title without drop-down runs its command when chosen.
      AppendMenuW(MainMenu1, MF_STRING, static_cast<UINT_PTR>(ziel(m.befehl, 0)),
                  titel.c_str());
      continue;
    }
    const HMENU menue = CreatePopupMenu();
    for (const Menueeintrag& e : m.eintraege) {
      const int id = ziel(e.befehl, e.index);
      if (e.taste != Taste::keine) tasten_.push_back(kurztaste(e.taste, static_cast<WORD>(id)));
      if (e.trennlinieDavor) AppendMenuW(menue, MF_SEPARATOR, 0, nullptr);
      AppendMenuW(menue, MF_STRING | (istZusatz(e.befehl) ? MF_GRAYED : 0),
                  static_cast<UINT_PTR>(id), menueText(e).c_str());
      if (e.text.deutsch != nullptr) {
        menueTexte_.push_back({menue, static_cast<UINT>(id), false, e.text, e.taste, e.index});
      }
    }
    AppendMenuW(MainMenu1, MF_POPUP, reinterpret_cast<UINT_PTR>(menue), titel.c_str());
    if (std::string_view(m.name) == "Extras1") Extras1 = menue;
  }
  spracheMarkieren();
}

// The Port group's context menu, for a right click anywhere on the group or
// the menu key on one of its items: the description's entries under the
// numbers and in the state they have in the menu bar, so that choosing one
// runs as it does from there.
bool TForm1::portMenue(LPARAM l) {
  const RadioGruppe& port = gruppeVon(Gruppe::port);
  POINT punkt{GET_X_LPARAM(l), GET_Y_LPARAM(l)};
  if (punkt.x == -1 && punkt.y == -1) {
    const HWND fokus = GetFocus();
    if (std::ranges::find(port.items, fokus) == port.items.end()) return false;
    RECT item{};
    GetWindowRect(fokus, &item);
    punkt = {item.left, item.bottom};
  } else {
    RECT rahmen{};
    GetWindowRect(port.rahmen, &rahmen);
    if (!PtInRect(&rahmen, punkt)) return false;
  }
  const HMENU menue = CreatePopupMenu();
  for (const Menueeintrag& e : portKontextmenue()) {
    const auto z = std::ranges::find_if(
        ziele_, [&e](const Ziel& ziel) { return ziel.befehl == e.befehl && ziel.index == e.index; });
    if (z == ziele_.end()) continue;
    const UINT id = static_cast<UINT>(kErsteId + (z - ziele_.begin()));
    const UINT grau = GetMenuState(MainMenu1, id, MF_BYCOMMAND) & MF_GRAYED;
    AppendMenuW(menue, MF_STRING | grau, id, menueText(e).c_str());
  }
  TrackPopupMenu(menue, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON, punkt.x, punkt.y, 0, form_,
                 nullptr);
  DestroyMenu(menue);
  return true;
}

// The chosen language's entry checked, as one of a radio choice.
void TForm1::spracheMarkieren() {
  int erste = 0;
  int letzte = 0;
  int gewaehlt = 0;
  for (int id = kErsteId; id < kErsteId + static_cast<int>(ziele_.size()); ++id) {
    const Befehl b = ziele_[static_cast<std::size_t>(id - kErsteId)].befehl;
    if (b != Befehl::deutsch && b != Befehl::englisch) continue;
    if (erste == 0) erste = id;
    letzte = id;
    if ((b == Befehl::englisch) == (aktuelleSprache() == Sprache::englisch)) gewaehlt = id;
  }
  CheckMenuRadioItem(Extras1, static_cast<UINT>(erste), static_cast<UINT>(letzte),
                     static_cast<UINT>(gewaehlt), MF_BYCOMMAND);
}

// One tooltip control for the window: the wheel's hint over the "Frequenz"
// group, and the port lamp's reason (PortLampe). The frames and labels let
// the pointer through, so the tips are rectangles of the window's own.
void TForm1::tippsAnlegen() {
  tipps_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                           WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                           CW_USEDEFAULT, CW_USEDEFAULT, form_, nullptr, instanz_, nullptr);
  SendMessageW(tipps_, TTM_SETMAXTIPWIDTH, 0, px(kTippBreite));
  radTipp_ = breit(uebersetzt(kSkalenradHinweis));
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.uFlags = TTF_SUBCLASS;
  tool.hwnd = form_;
  tool.uId = kRadTipp;
  GetWindowRect(GroupBox1, &tool.rect);
  MapWindowPoints(HWND_DESKTOP, form_, reinterpret_cast<POINT*>(&tool.rect), 2);
  tool.lpszText = radTipp_.data();
  SendMessageW(tipps_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));

  rad_ = std::make_unique<Skalenrad>(
      form_, GroupBox1, Label1, [this](int rasten, std::optional<std::int32_t> stelle) {
        befehl([&] { form1_.RadDrehen(rasten, stelle); });
      });
  lampe_ = std::make_unique<PortLampe>(form_, gruppeVon(Gruppe::port).rahmen, tipps_, px(kLampenSeite));
  for (HWND h : {GroupBox1, Label1, gruppeVon(Gruppe::port).rahmen}) {
    SetWindowSubclass(h, nachMalen, 0, reinterpret_cast<DWORD_PTR>(this));
  }
}

// The mark and the lamp go on top of what the controls paint themselves.
LRESULT CALLBACK TForm1::nachMalen(HWND steuerelement, UINT nachricht, WPARAM w, LPARAM l,
                                   UINT_PTR, DWORD_PTR form) {
  const LRESULT ergebnis = DefSubclassProc(steuerelement, nachricht, w, l);
  if (nachricht == WM_PAINT) {
    auto* f = reinterpret_cast<TForm1*>(form);
    f->rad_->markeMalen(steuerelement);
    f->lampe_->malen(steuerelement);
  } else if (nachricht == WM_NCDESTROY) {
    RemoveWindowSubclass(steuerelement, nachMalen, 0);
  }
  return ergebnis;
}

void TForm1::anbieten(Befehl eintrag, std::function<void()> befehl) {
  zusaetze_.emplace_back(eintrag, std::move(befehl));
  for (std::size_t k = 0; k < ziele_.size(); ++k) {
    if (ziele_[k].befehl == eintrag) {
      // By command, the bar finds the entry in whichever menu holds it.
      EnableMenuItem(MainMenu1, static_cast<UINT>(kErsteId + static_cast<int>(k)), MF_BYCOMMAND | MF_ENABLED);
    }
  }
}

void TForm1::texteSetzen() {
  for (const Beschriftet& b : texte_) SetWindowTextW(b.steuerelement, breit(uebersetzt(b.text)).c_str());
  if (!zfKnopf_.leer()) SetWindowTextW(Button5, breit(zfKnopf_.wortlaut()).c_str());
  if (skala_) skalaZeigen(*skala_);
  if (vfo_) vfoZeigen(*vfo_);
  for (const MenueText& m : menueTexte_) {
    std::wstring text = m.nachStelle ? breit(uebersetzt(m.text))
                                     : menueText({"", m.text, m.taste, Befehl::keiner, m.index});
    MENUITEMINFOW eintrag{};
    eintrag.cbSize = sizeof eintrag;
    eintrag.fMask = MIIM_STRING;
    eintrag.dwTypeData = text.data();
    SetMenuItemInfoW(m.menue, m.eintrag, m.nachStelle, &eintrag);
  }
  DrawMenuBar(form_);
  spracheMarkieren();

  radTipp_ = breit(uebersetzt(kSkalenradHinweis));
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.hwnd = form_;
  tool.uId = kRadTipp;
  tool.lpszText = radTipp_.data();
  SendMessageW(tipps_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
  lampe_->beschreiben();
  // A frame does not clear the end of a longer caption it had.
  RedrawWindow(form_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void TForm1::imFenster(std::function<void()> aufruf) {
  auto* a = new std::function<void()>(std::move(aufruf));
  if (!PostMessageW(form_, kAufruf, 0, reinterpret_cast<LPARAM>(a))) delete a;
}

void TForm1::portZeigen(bool offen, const Meldung& text) { lampe_->zeigen(offen, text); }

// WM_MOUSEWHEEL goes to the control with the focus; over the "Frequenz"
// group it turns the dial, wherever the focus is.
bool TForm1::radDrehen(WPARAM w, LPARAM l) {
  POINT punkt{GET_X_LPARAM(l), GET_Y_LPARAM(l)};
  ScreenToClient(form_, &punkt);
  if (!rad_->imFeld(punkt)) return false;
  rad_->drehen(punkt, GET_WHEEL_DELTA_WPARAM(w));
  return true;
}

void TForm1::zeigerBewegt(LPARAM l) {
  const POINT punkt{GET_X_LPARAM(l), GET_Y_LPARAM(l)};
  rad_->zeigerSetzen(rad_->imFeld(punkt) ? std::optional(punkt) : std::nullopt);
  if (zeigerVerfolgt_) return;
  TRACKMOUSEEVENT verfolgen{sizeof verfolgen, TME_LEAVE, form_, 0};
  zeigerVerfolgt_ = TrackMouseEvent(&verfolgen) != FALSE;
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
      if (d->hwndItem != Image1 || bild_ == nullptr) break;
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
    case kAufruf: {
      const std::unique_ptr<std::function<void()>> aufruf(reinterpret_cast<std::function<void()>*>(l));
      befehl(*aufruf);
      return 0;
    }
    case WM_MOUSEWHEEL:
      if (radDrehen(w, l)) return 0;
      break;
    case WM_CONTEXTMENU:
      if (portMenue(l)) return 0;
      break;
    case WM_MOUSEMOVE:
      zeigerBewegt(l);
      return 0;
    case WM_MOUSELEAVE:
      zeigerVerfolgt_ = false;
      rad_->zeigerSetzen(std::nullopt);
      return 0;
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
    case WM_SIZE:
      // The band-plan line keeps to the bottom.
      if (BandplanZeile != nullptr) SendMessageW(BandplanZeile, WM_SIZE, 0, 0);
      break;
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
    for (const RadioGruppe* g = gruppen_.data(); g != gruppen_.data() + gruppen_.size(); ++g) {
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
  const auto k = static_cast<std::size_t>(id - kErsteId);
  if (id < kErsteId || k >= ziele_.size()) return;
  const Ziel& z = ziele_[k];
  if (istZusatz(z.befehl)) {
    for (const auto& [eintrag, handler] : zusaetze_) {
      if (eintrag == z.befehl) befehl(handler);
    }
    return;
  }
  const int index = z.befehl == Befehl::zfSchalter
                        ? SendMessageW(CheckBox1, BM_GETCHECK, 0, 0) == BST_CHECKED
                        : z.index;
  befehl([this, b = z.befehl, index] { form1_.ausfuehren(b, index); });
}

void TForm1::hakenSetzen(Befehl eintrag, bool an) {
  for (std::size_t k = 0; k < ziele_.size(); ++k) {
    if (ziele_[k].befehl == eintrag) {
      CheckMenuItem(MainMenu1, static_cast<UINT>(kErsteId + static_cast<int>(k)),
                    MF_BYCOMMAND | (an ? MF_CHECKED : MF_UNCHECKED));
    }
  }
}

void TForm1::bandplanZeigen(Bandplanzeile* plan) {
  hakenSetzen(Befehl::bandplanZeile, plan != nullptr);
  const bool warAn = bandplan_ != nullptr;
  bandplan_ = plan;
  if ((plan != nullptr) != warAn) {
    if (BandplanZeile == nullptr) {
      BandplanZeile = CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD, 0, 0, 0, 0, form_, nullptr,
                                      instanz_, nullptr);
      SendMessageW(BandplanZeile, WM_SETFONT, reinterpret_cast<WPARAM>(schrift_), FALSE);
      SendMessageW(BandplanZeile, WM_SIZE, 0, 0);  // its height for the font
    }
    // The controls keep their places: the window grows by the line.
    RECT zeile{};
    GetWindowRect(BandplanZeile, &zeile);
    RECT fenster{};
    GetWindowRect(form_, &fenster);
    const int hoehe = zeile.bottom - zeile.top;
    SetWindowPos(form_, nullptr, 0, 0, fenster.right - fenster.left,
                 fenster.bottom - fenster.top + (plan != nullptr ? hoehe : -hoehe),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(BandplanZeile, plan != nullptr ? SW_SHOWNA : SW_HIDE);
  }
  bandplanZeileSetzen();
}

void TForm1::bandplanZeileSetzen() {
  if (bandplan_ != nullptr) {
    SetWindowTextW(BandplanZeile, breit(bandplan_->text()).c_str());
  }
}

void TForm1::speicherAbrufen(int index) {
  befehl([this, index] { form1_.ausfuehren(Befehl::speicherAbruf, index); });
}

void TForm1::befehl(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    fehlerAnzeigen(oben(), fehlerText(e));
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
  if (m.message == WM_KEYDOWN && kurztasteAusfuehren(m.wParam)) return true;
  if (TranslateAcceleratorW(form_, kurztasten_, &m)) return true;
  if (m.message == WM_MOUSEWHEEL) return radDrehen(m.wParam, m.lParam);
  return (m.message == WM_CHAR || m.message == WM_SYSCHAR) && zugriffstaste(static_cast<wchar_t>(m.wParam));
}

// A function key of the menu, without Shift or Ctrl, runs its command at
// once. TranslateAccelerator would first offer the whole menu to the window
// (WM_INITMENU), which under Wine took longer than the rest of a tuning
// key's way to the port. F10 and Alt+F4 come as system keys and are left
// to it.
bool TForm1::kurztasteAusfuehren(WPARAM taste) {
  const auto eintrag = std::ranges::find_if(
      tasten_, [taste](const ACCEL& a) { return a.fVirt == FVIRTKEY && a.key == taste; });
  if (eintrag == tasten_.end()) return false;
  // One look at the keyboard: under Wine each look asks its server.
  std::array<BYTE, 256> tastatur{};
  if (!GetKeyboardState(tastatur.data()) || (tastatur[VK_SHIFT] & 0x80) != 0 ||
      (tastatur[VK_CONTROL] & 0x80) != 0) {
    return false;
  }
  befehlAusfuehren(eintrag->cmd);
  return true;
}

bool TForm1::zugriffstaste(wchar_t zeichen) {
  const HWND besitzer = zugriffstasteBesitzer(zugriff_, zeichen);
  if (besitzer == nullptr) return false;
  const int id = GetDlgCtrlID(besitzer);
  const Befehl b = ziele_[static_cast<std::size_t>(id - kErsteId)].befehl;
  if (besitzer == CheckBox1) {
    SetFocus(CheckBox1);
    const bool an = SendMessageW(CheckBox1, BM_GETCHECK, 0, 0) == BST_CHECKED;
    SendMessageW(CheckBox1, BM_SETCHECK, an ? BST_UNCHECKED : BST_CHECKED, 0);
    befehlAusfuehren(id);
  } else if (b == Befehl::schrittWahl || b == Befehl::bandWahl || b == Befehl::portWahl ||
             b == Befehl::geschwindigkeitWahl) {
    SetFocus(besitzer);
  } else {
    befehlAusfuehren(id);
  }
  return true;
}

// The session starts before the window makes its controls, so that the first
// tuning message does not wait for them; the window, built either way, then
// shows what start-up showed meanwhile.
void TForm1::FormCreate() {
  try {
    form1_.sitzung().starten();
  } catch (...) {
    aufbauen();
    throw;
  }
  aufbauen();
}

void TForm1::zeigen(int anzeigeart) {
  ShowWindow(form_, anzeigeart);
  UpdateWindow(form_);
  fokus_ = Button1;
  SetFocus(Button1);
}

void TForm1::schliessen() { DestroyWindow(form_); }

TForm1::RadioGruppe& TForm1::gruppeVon(Gruppe g) { return gruppen_[static_cast<std::size_t>(g)]; }

// A label sizes itself to its text, before it takes the text: a static
// control paints a new text at once, wrapped to the size it has then, and
// growing afterwards repaints only the strip it gained. One whose text stays
// is left alone: under Wine each change costs several round trips to its
// server, and a client may send the same frequency over and over.
void TForm1::beschriftungSetzen(HWND label, const std::string& text) {
  const std::wstring t = breit(text);
  if (fensterText(label) == t) return;
  const HDC dc = GetDC(label);
  const HGDIOBJ vorher = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(label, WM_GETFONT, 0, 0)));
  SIZE groesse{};
  GetTextExtentPoint32W(dc, t.c_str(), static_cast<int>(t.size()), &groesse);
  SelectObject(dc, vorher);
  ReleaseDC(label, dc);
  SetWindowPos(label, nullptr, 0, 0, groesse.cx, groesse.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowTextW(label, t.c_str());
}

void TForm1::skalaZeigen(std::int32_t frequenz) {
  skala_ = frequenz;
  beschriftungSetzen(Label1, skalaText(frequenz));
  rad_->textGeaendert();
  bandplanZeileSetzen();
}

void TForm1::vfoZeigen(std::int32_t vfoFrequenz) {
  vfo_ = vfoFrequenz;
  beschriftungSetzen(Label2, vfoText(vfoFrequenz));
}

void TForm1::zfKnopfTextSetzen(const Meldung& text) {
  zfKnopf_ = text;
  SetWindowTextW(Button5, breit(text.wortlaut()).c_str());
}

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

void TForm1::ueberGrenzeMelden() { ::ueberGrenzeMelden(oben()); }

// A box over the dialog the command came from (the memory list), else over
// the window: closed, it gives the focus back where it was.
HWND TForm1::oben() const { return GetLastActivePopup(form_); }

std::string TForm1::eingabe(const Text& titel, const Text& frage, const std::string& vorgabe) {
  return schmal(InputBox(form_, breit(uebersetzt(titel)), breit(uebersetzt(frage)), breit(vorgabe)));
}
