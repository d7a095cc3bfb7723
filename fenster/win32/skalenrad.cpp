// SPDX-License-Identifier: GPL-3.0-or-later
#include "skalenrad.h"

#include <string>
#include <utility>

#include "unicode.h"

namespace {

// The selection colour at that opacity over the window's ground, which is
// plain: blended once, filled solid.
COLORREF markenFarbe() {
  const COLORREF vorn = GetSysColor(COLOR_HIGHLIGHT);
  const COLORREF grund = GetSysColor(COLOR_BTNFACE);
  const auto mischen = [](int v, int g) { return (v * kMarkenDeckung + g * (255 - kMarkenDeckung)) / 255; };
  return RGB(mischen(GetRValue(vorn), GetRValue(grund)), mischen(GetGValue(vorn), GetGValue(grund)),
             mischen(GetBValue(vorn), GetBValue(grund)));
}

RECT inFenster(HWND kind, HWND fenster) {
  RECT r;
  GetWindowRect(kind, &r);
  MapWindowPoints(HWND_DESKTOP, fenster, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

}  // namespace

Skalenrad::Skalenrad(HWND fenster, HWND gruppe, HWND skala, Drehen drehen)
    : fenster_(fenster), gruppe_(gruppe), skala_(skala), drehen_(std::move(drehen)) {
  breiten_.fill(-1);
}

bool Skalenrad::imFeld(POINT punkt) const {
  const RECT r = inFenster(gruppe_, fenster_);
  return PtInRect(&r, punkt) != FALSE;
}

// The static draws its text from its left edge, so the fields do not
// depend on its width. Each character is measured once for the font.
std::optional<Ziffernfeld> Skalenrad::feldBei(POINT punkt) const {
  const RECT flaeche = inFenster(skala_, fenster_);
  if (punkt.y < flaeche.top || punkt.y >= flaeche.bottom) return std::nullopt;
  const std::string text = schmal(fensterText(skala_));
  HDC dc = nullptr;
  HGDIOBJ vorher = nullptr;
  const auto feld = ziffernfeldBei(text, punkt.x - flaeche.left, [&](char c) {
    const auto zeichen = static_cast<unsigned char>(c);
    if (zeichen < breiten_.size() && breiten_[zeichen] >= 0) return breiten_[zeichen];
    if (dc == nullptr) {
      dc = GetDC(skala_);
      vorher = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(skala_, WM_GETFONT, 0, 0)));
    }
    const wchar_t w = static_cast<wchar_t>(zeichen);
    SIZE groesse{};
    GetTextExtentPoint32W(dc, &w, 1, &groesse);
    if (zeichen < breiten_.size()) breiten_[zeichen] = groesse.cx;
    return static_cast<int>(groesse.cx);
  });
  if (dc != nullptr) {
    SelectObject(dc, vorher);
    ReleaseDC(skala_, dc);
  }
  return feld;
}

RECT Skalenrad::marke() const {
  if (!zeiger_ || !imFeld(*zeiger_)) return {};
  const auto feld = feldBei(*zeiger_);
  if (!feld) return {};
  const RECT flaeche = inFenster(skala_, fenster_);
  return {flaeche.left + feld->links, flaeche.top, flaeche.left + feld->rechts, flaeche.bottom};
}

// The window's ground first, then the frame and the text over it.
void Skalenrad::neuMalen(const RECT& r) const {
  if (IsRectEmpty(&r)) return;
  RedrawWindow(fenster_, &r, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void Skalenrad::zeigerSetzen(std::optional<POINT> punkt) {
  zeiger_ = punkt;
  const RECT jetzt = marke();
  if (EqualRect(&jetzt, &markiert_)) return;
  const RECT alt = markiert_;
  markiert_ = jetzt;
  neuMalen(alt);
  neuMalen(jetzt);
}

void Skalenrad::drehen(POINT punkt, int delta) {
  const auto feld = feldBei(punkt);
  const std::int32_t stelle = feld ? feld->stellenwert : 0;
  // WHEEL_DELTA is 120 a notch, as the rule counts eighths of a degree.
  const int rasten = rasten_.drehen({delta, false, 0, false}, stelle);
  if (rasten != 0) drehen_(rasten, feld ? std::optional(stelle) : std::nullopt);
  // The new text may move the digits under the pointer.
  zeigerSetzen(punkt);
}

void Skalenrad::markeMalen(HWND steuerelement) {
  if (IsRectEmpty(&markiert_)) return;
  RECT feld = markiert_;
  MapWindowPoints(fenster_, steuerelement, reinterpret_cast<POINT*>(&feld), 2);
  RECT innen;
  GetClientRect(steuerelement, &innen);
  if (!IntersectRect(&feld, &feld, &innen)) return;
  // A window's own DC leaves out the siblings above it: the group's tint
  // stops at the dial text, which tints its own part.
  const HDC dc = GetDC(steuerelement);
  IntersectClipRect(dc, feld.left, feld.top, feld.right, feld.bottom);
  const HBRUSH pinsel = CreateSolidBrush(markenFarbe());
  FillRect(dc, &feld, pinsel);
  DeleteObject(pinsel);
  if (steuerelement == skala_) {
    const std::wstring text = fensterText(skala_);
    const HGDIOBJ vorher =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(skala_, WM_GETFONT, 0, 0)));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &innen,
              DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, vorher);
  }
  ReleaseDC(steuerelement, dc);
}
