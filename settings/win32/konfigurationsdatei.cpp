// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/konfigurationsdatei.h"

#include <windows.h>
#include <shlobj.h>

#include <string>

namespace {

// The user's roaming AppData folder in the code page the file calls use
// (they take narrow names); empty when Windows does not say.
std::string appData() {
  PWSTR pfad = nullptr;
  std::string ordner;
  if (SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &pfad) == S_OK) {
    const int laenge = WideCharToMultiByte(CP_ACP, 0, pfad, -1, nullptr, 0, nullptr, nullptr);
    if (laenge > 1) {
      ordner.resize(static_cast<std::size_t>(laenge));
      WideCharToMultiByte(CP_ACP, 0, pfad, -1, ordner.data(), laenge, nullptr, nullptr);
      ordner.pop_back();  // the terminating zero
    }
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
