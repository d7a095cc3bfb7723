// SPDX-License-Identifier: GPL-3.0-or-later
#include "testordner.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <stdlib.h>
#endif

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "zeilenumbruch.h"

namespace fs = std::filesystem;

#ifdef _WIN32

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

std::map<std::string, std::string> bestand(const fs::path& ordner) {
  std::map<std::string, std::string> inhalt;
  for (const auto& e : fs::recursive_directory_iterator(ordner)) {
    std::string was = e.is_directory() ? "<Ordner>" : dateiLesen(e.path());
    const DWORD attribute = GetFileAttributesW(e.path().c_str());
    if (attribute != INVALID_FILE_ATTRIBUTES && (attribute & FILE_ATTRIBUTE_READONLY) != 0) {
      was += " <schreibgeschuetzt>";
    }
    inhalt[fs::relative(e.path(), ordner).string()] = was;
  }
  return inhalt;
}

#else

Testordner::Testordner() {
  std::string muster = (fs::temp_directory_path() / "vfo-test.XXXXXX").string();
  if (::mkdtemp(muster.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  pfad_ = muster;
}

Testordner::~Testordner() {
  std::error_code ignoriert;
  fs::remove_all(pfad_, ignoriert);
}

std::vector<std::string> offeneDateienIn(const fs::path& ordner) {
  const std::string praefix = fs::canonical(ordner).string() + "/";
  std::vector<std::string> offen;
  for (const auto& e : fs::directory_iterator("/proc/self/fd")) {
    std::error_code fehler;
    const std::string ziel = fs::read_symlink(e.path(), fehler).string();
    if (!fehler && ziel.starts_with(praefix)) offen.push_back(ziel);
  }
  return offen;
}

#endif

void dateiSchreiben(const fs::path& pfad, std::string_view inhalt) {
  std::ofstream datei(pfad, std::ios::binary | std::ios::trunc);
  datei.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
  if (!datei.flush()) throw std::runtime_error("cannot write " + pfad.string());
}

std::string dateiLesen(const fs::path& pfad) {
  std::ifstream datei(pfad, std::ios::binary);
  if (!datei) throw std::runtime_error("cannot read " + pfad.string());
  return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

std::vector<std::string> eintraege(const fs::path& ordner) {
  std::vector<std::string> namen;
  for (const auto& e : fs::directory_iterator(ordner)) {
    namen.push_back(e.path().filename().string());
  }
  std::sort(namen.begin(), namen.end());
  return namen;
}

std::string neueZeilen(std::string_view text) {
  std::string ergebnis;
  for (const char c : text) {
    if (c == '\n') {
      ergebnis += kZeilenumbruch;
    } else {
      ergebnis += c;
    }
  }
  return ergebnis;
}
