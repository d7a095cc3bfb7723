// SPDX-License-Identifier: GPL-3.0-or-later
#include "port_lampe.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

#include "fenster/beschreibung.h"
#include "unicode.h"

namespace {

constexpr UINT_PTR kTippNummer = 2;

COLORREF farbe(Farbe f) { return RGB(f.rot, f.gruen, f.blau); }

}  // namespace

PortLampe::PortLampe(HWND fenster, HWND rahmen, HWND tipps, int groesse)
    : fenster_(fenster), rahmen_(rahmen), tipps_(tipps), groesse_(groesse) {}

// Right of the caption, centred on its text line, as the Qt window places it.
RECT PortLampe::ort() const {
  const std::wstring titel = fensterText(rahmen_);
  const HDC dc = GetDC(rahmen_);
  const HGDIOBJ vorher = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(rahmen_, WM_GETFONT, 0, 0)));
  SIZE groesse{};
  GetTextExtentPoint32W(dc, titel.c_str(), static_cast<int>(titel.size()), &groesse);
  TEXTMETRICW masse{};
  GetTextMetricsW(dc, &masse);
  SelectObject(dc, vorher);
  const int dpi = GetDeviceCaps(dc, LOGPIXELSX);
  ReleaseDC(rahmen_, dc);
  const int x = MulDiv(kTitelEinzug, dpi, 96) + groesse.cx + MulDiv(kLampenAbstand, dpi, 96);
  const int y = (masse.tmHeight - groesse_) / 2;
  return {x, y, x + groesse_, y + groesse_};
}

void PortLampe::zeigen(bool offen, const Meldung& text) {
  offen_ = offen;
  text_ = text;
  ortUndTipp();
}

void PortLampe::beschreiben() {
  if (sichtbar_) ortUndTipp();
}

void PortLampe::ortUndTipp() {
  // The frame lets the pointer through to the window: the tip is a
  // rectangle of the window's.
  RECT r = ort();
  MapWindowPoints(rahmen_, fenster_, reinterpret_cast<POINT*>(&r), 2);
  tipp_ = breit(text_.wortlaut());
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.uFlags = TTF_SUBCLASS;
  tool.hwnd = fenster_;
  tool.uId = kTippNummer;
  tool.rect = r;
  tool.lpszText = tipp_.data();
  if (!sichtbar_) {
    SendMessageW(tipps_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    sichtbar_ = true;
  } else {
    SendMessageW(tipps_, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
    SendMessageW(tipps_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
  }
  // The window's ground under the whole frame first: the old colour goes,
  // and so does the old place of a caption of another width.
  RECT ganz;
  GetWindowRect(rahmen_, &ganz);
  MapWindowPoints(HWND_DESKTOP, fenster_, reinterpret_cast<POINT*>(&ganz), 2);
  RedrawWindow(fenster_, &ganz, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void PortLampe::malen(HWND rahmen) const {
  if (!sichtbar_ || rahmen != rahmen_) return;
  const RECT r = ort();
  const HDC dc = GetDC(rahmen_);
  // The frame's line runs through the caption's middle: it stops before the
  // lamp, as it does before the caption.
  const RECT frei{r.left - 2, r.top, r.right + 2, r.bottom};
  FillRect(dc, &frei, GetSysColorBrush(COLOR_BTNFACE));
  const HPEN stift = CreatePen(PS_SOLID, std::max(1, groesse_ / kLampenSeite),
                               farbe(offen_ ? kLampeOffenRand : kLampeZu));
  const HBRUSH fuellung = offen_ ? CreateSolidBrush(farbe(kLampeOffen)) : nullptr;
  const HGDIOBJ alterStift = SelectObject(dc, stift);
  const HGDIOBJ alterPinsel =
      SelectObject(dc, fuellung ? static_cast<HGDIOBJ>(fuellung) : GetStockObject(NULL_BRUSH));
  Ellipse(dc, r.left + 1, r.top + 1, r.right - 1, r.bottom - 1);
  SelectObject(dc, alterPinsel);
  SelectObject(dc, alterStift);
  if (fuellung) DeleteObject(fuellung);
  DeleteObject(stift);
  ReleaseDC(rahmen_, dc);
}
