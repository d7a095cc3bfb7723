// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "settings/ini_text.h"
#include "settings/sichere_datei.h"

// An INI file of the program's beside vfo.cfg (ports.ini, vfo.conf), read
// whole when made and saved whole, both under vfo.cfg's rules (SichereDatei).
//
//   IniDatei datei(pfad);                      // reads the file now
//   datei.werte().wert("COM2");
//   datei.werte().setzen("COM2", "/dev/ttyUSB0");
//   datei.speichern();                         // raises EAFehler
class IniDatei {
 public:
  explicit IniDatei(std::string name);

  const std::string& name() const noexcept { return datei_.name(); }

  // Empty when the file was read whole or is not there; otherwise why it was
  // not read. Such a file holds nothing here and is never replaced.
  const Meldung& nichtGelesen() const noexcept { return datei_.nichtGelesen(); }

  IniText& werte() noexcept { return werte_; }
  const IniText& werte() const noexcept { return werte_; }

  // Puts what werte() holds into the file, making its folder where it is
  // missing. Raises EAFehler; the file is then as it was.
  void speichern();

 private:
  SichereDatei datei_;
  IniText werte_;
};
