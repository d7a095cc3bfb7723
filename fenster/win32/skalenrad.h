// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "fenster/skalenrad.h"

// The mouse wheel over the "Frequenz" group (fenster/skalenrad.h) on the
// Win32 window: the fields of the dial text in pixels of its font, the
// digit under the pointer with a light tint of the selection colour as its
// ground, and WM_MOUSEWHEEL's deltas passed on as notches. Points and
// rectangles are in the client area of the window that holds the group.
class Skalenrad {
 public:
  // Runs the command for `rasten` notches (positive: up): by the place value
  // under the pointer, or by whole steps when there is none.
  using Drehen = std::function<void(int rasten, std::optional<std::int32_t> stellenwert)>;

  // `skala` is the static that shows the dial text inside the frame
  // `gruppe`; both are children of `fenster`.
  Skalenrad(HWND fenster, HWND gruppe, HWND skala, Drehen drehen);

  // True when the point lies in the group.
  bool imFeld(POINT punkt) const;
  // A wheel event at the point: its delta in WHEEL_DELTA units.
  void drehen(POINT punkt, int delta);
  // The pointer moved to the point, or left the window.
  void zeigerSetzen(std::optional<POINT> punkt);
  // The dial shows a new text: its digits may have moved under the pointer.
  void textGeaendert() { zeigerSetzen(zeiger_); }

  // After the default painting of the group or the dial text: the mark's tint,
  // and on the dial text the digit again on top of it.
  void markeMalen(HWND steuerelement);

 private:
  std::optional<Ziffernfeld> feldBei(POINT punkt) const;
  RECT marke() const;  // empty when none
  void neuMalen(const RECT& r) const;

  HWND fenster_;
  HWND gruppe_;
  HWND skala_;
  Drehen drehen_;
  mutable std::array<int, 128> breiten_;  // advance of each ASCII character; -1: not yet
  std::optional<POINT> zeiger_;
  RECT markiert_{};
  Rasten rasten_;
};
