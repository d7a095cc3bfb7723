// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include "texte/meldung.h"

// The small lamp beside the Port group's caption: filled green while the
// port is open, a red ring while it is not; its tooltip says why. It is
// drawn on the group's frame after the frame itself, and hidden until
// start-up knows how the port stands.
class PortLampe {
 public:
  // `rahmen` is the Port group's frame in `fenster`; `tipps` the window's
  // tooltip control; `groesse` the lamp's side in screen pixels.
  PortLampe(HWND fenster, HWND rahmen, HWND tipps, int groesse);

  bool offen() const { return offen_; }
  // text: the core's port message, shown in the chosen language.
  void zeigen(bool offen, const Meldung& text);
  // The caption in another language: the lamp's place and its tooltip.
  void beschreiben();

  // After the frame's own painting.
  void malen(HWND rahmen) const;

 private:
  RECT ort() const;  // in the frame's client area
  // The tip at the lamp's place with the text in the chosen language; the
  // first time, the lamp appears.
  void ortUndTipp();

  HWND fenster_;
  HWND rahmen_;
  HWND tipps_;
  int groesse_;
  bool sichtbar_ = false;  // shown, its tip added
  bool offen_ = false;
  Meldung text_;
  std::wstring tipp_;  // the tooltip's text, kept while the tool has it
};
