// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "texte/fehler.h"

// Errors that end the running command. The window shows their message in its
// default error display and then goes on taking input.

// A text the number entry does not accept.
class EKonvertierung : public Fehler {
 public:
  explicit EKonvertierung(const std::string& text)
      : Fehler(Meldung(VFO_TEXT("Kern", "'%1' ist kein gültiger Integerwert"),
                       {Meldung::woertlich(text)})) {}
};

// The tuning word cannot be formed for a clock of 0 Hz.
class EGleitkommaDivision : public Fehler {
 public:
  EGleitkommaDivision() : Fehler(VFO_TEXT("Kern", "Gleitkommadivision durch Null")) {}
};
