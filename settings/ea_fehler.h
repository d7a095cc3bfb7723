// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "texte/fehler.h"

// The I/O error of the settings file. It carries the error code, and its
// message is the one the code stands for: "Datei nicht gefunden" for 2,
// "Dateizugriff verweigert" for 5, ... and "E/A-Fehler <code>" for a code of
// no message.
class EAFehler : public Fehler {
 public:
  explicit EAFehler(int code);

  // A code of the operating system that has no message of its own, even where
  // its number happens to be one of the codes above (EIO is 5 on Linux).
  static EAFehler ohneMeldung(int code);

  // The quit's refusal to replace a settings file that start-up did not read
  // completely; grund says why, as one of the messages here.
  static EAFehler nichtGelesen(const Meldung& grund);
  // The same for another file of the program's, which is read just before
  // it is saved; datei is its path.
  static EAFehler nichtGelesen(const std::string& datei, const Meldung& grund);

  int code() const noexcept { return code_; }

 private:
  EAFehler(int code, Meldung meldung);

  int code_;
};

// Why start-up did not read the whole settings file, where no error of the
// operating system says it.
inline constexpr Text kZeileZuLang = VFO_TEXT("Kern", "Zeile länger als 64 KiB");
inline constexpr Text kDateiZuGross = VFO_TEXT("Kern", "Datei größer als 1 MiB");
