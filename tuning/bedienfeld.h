// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "texte/meldung.h"
#include "tuning/abstimmwort.h"

// The texts of the over-limit message and the caption of the error display,
// which is the program's name in every language.
inline constexpr Text kUeberGrenzeTitel = VFO_TEXT("Kern", "Fehler");
inline constexpr Text kUeberGrenzeText =
    VFO_TEXT("Kern", "Frequenz zu groß! Diese Frequenz liegt über dem Maximumwert");
inline constexpr char kFehlerTitel[] = "Vfo";

// The window's selection groups.
enum class Gruppe { schritt, band, port, geschwindigkeit };

// What the program's core needs of the main window: it shows texts,
// selections and messages and asks for numbers. The Qt and the Win32 window
// implement it; tests put a plain object in its place. The core keeps the
// state; the window keeps nothing but what it shows.
class Bedienfeld {
 public:
  // The dial text skalaText(frequenz) and the VFO text vfoText(vfoFrequenz):
  // the window may form them only when it draws them.
  virtual void skalaZeigen(std::int32_t frequenz) = 0;
  virtual void vfoZeigen(std::int32_t vfoFrequenz) = 0;
  virtual void zfKnopfTextSetzen(const Meldung& text) = 0;     // IF button
  virtual void titelSetzen(const std::string& text) = 0;       // window title
  // Marks the selected item of a group, none for -1; runs no command.
  virtual void auswahlZeigen(Gruppe gruppe, int index) = 0;
  // Lets the operator change a group that was shown disabled.
  virtual void gruppeFreigeben(Gruppe gruppe) = 0;
  virtual void zfSchalterZeigen(bool an) = 0;                  // IF check box
  // The modal over-limit message; returns when it is closed.
  virtual void ueberGrenzeMelden() = 0;
  // The modal number-entry dialog: the edited text on OK, else the default.
  virtual std::string eingabe(const Text& titel, const Text& frage,
                              const std::string& vorgabe) = 0;
  // Closes the window and so ends the program (the quit command, once saved).
  virtual void schliessen() = 0;
  // The port's state: open or not, and the line that names it and says why.
  virtual void portZeigen(bool offen, const Meldung& text) = 0;

 protected:
  ~Bedienfeld() = default;
};

// Where the tuning messages go: the serial port in the program.
class Bytesenke {
 public:
  virtual void senden(const Abstimmnachricht& nachricht) = 0;

 protected:
  ~Bytesenke() = default;
};
