// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/konfigurationsdatei.h"

#include <windows.h>
#include <shlobj.h>

#include <string>

#include "settings/dateisystem.h"

namespace {

// The user's roaming AppData folder as the file calls take it; empty when
// Windows does not say.
std::string appData() {
  PWSTR pfad = nullptr;
  std::string ordner;
  if (SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &pfad) == S_OK) {
    ordner = dateiname(pfad);
  }
  CoTaskMemFree(pfad);
  return ordner;
}

}  // namespace

// Without that folder, under the current one, where vfo.cfg is.
std::string konfigurationsDatei(std::string_view name) {
  const std::string ordner = appData();
  return (ordner.empty() ? std::string() : ordner + '\\') + "vfo\\" + std::string(name);
}
