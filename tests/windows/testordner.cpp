// SPDX-License-Identifier: GPL-3.0-or-later
#include "testordner.h"

#include <windows.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

Testordner::Testordner() {
  const fs::path basis = fs::temp_directory_path();
  const std::string stamm = "vfo-test-" + std::to_string(GetCurrentProcessId()) + '-';
  for (int n = 0;; ++n) {
    pfad_ = basis / (stamm + std::to_string(n));
    if (fs::create_directory(pfad_)) return;
  }
}

Testordner::~Testordner() {
  // Windows deletes nothing that is marked read-only.
  std::error_code ignoriert;
  for (const auto& e : fs::recursive_directory_iterator(pfad_, ignoriert)) {
    SetFileAttributesW(e.path().c_str(), FILE_ATTRIBUTE_NORMAL);
  }
  fs::remove_all(pfad_, ignoriert);
}

void dateiSchreiben(const fs::path& pfad, std::string_view inhalt) {
  std::ofstream datei(pfad, std::ios::binary | std::ios::trunc);
  datei.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
  if (!datei.flush()) throw std::runtime_error("cannot write " + pfad.string());
}

std::string dateiInhalt(const fs::path& pfad) {
  std::ifstream datei(pfad, std::ios::binary);
  if (!datei) throw std::runtime_error("cannot read " + pfad.string());
  return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

std::map<std::string, std::string> bestand(const fs::path& ordner) {
  std::map<std::string, std::string> eintraege;
  for (const auto& e : fs::recursive_directory_iterator(ordner)) {
    std::string was = e.is_directory() ? "<Ordner>" : dateiInhalt(e.path());
    const DWORD attribute = GetFileAttributesW(e.path().c_str());
    if (attribute != INVALID_FILE_ATTRIBUTES && (attribute & FILE_ATTRIBUTE_READONLY) != 0) {
      was += " <schreibgeschuetzt>";
    }
    eintraege[fs::relative(e.path(), ordner).string()] = was;
  }
  return eintraege;
}
