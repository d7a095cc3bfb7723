// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/konfigurationsdatei.h"

#include <cstdlib>

namespace {

std::string umgebung(const char* name) {
  const char* wert = std::getenv(name);
  return wert == nullptr ? std::string() : std::string(wert);
}

}  // namespace

// The XDG base directories as Qt reads them, so that the files stay where
// earlier versions kept them: $XDG_CONFIG_HOME as it is, else $HOME/.config.
std::string konfigurationsDatei(std::string_view name) {
  std::string ordner = umgebung("XDG_CONFIG_HOME");
  if (ordner.empty()) {
    ordner = umgebung("HOME");
    while (ordner.ends_with('/')) ordner.pop_back();
    ordner += "/.config";
  }
  return ordner + "/vfo/" + std::string(name);
}
