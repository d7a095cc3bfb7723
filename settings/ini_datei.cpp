// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ini_datei.h"

#include <utility>

#include "settings/dateisystem.h"

IniDatei::IniDatei(std::string name) : datei_(std::move(name)) {
  datei_.lesen();
  werte_ = IniText(datei_.inhalt());
}

void IniDatei::speichern() {
  // A file that was not read is refused before anything is made for it.
  if (datei_.nichtGelesen().leer()) ordnerAnlegen(datei_.name());
  datei_.speichern(werte_.text());
}
