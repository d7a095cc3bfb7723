// SPDX-License-Identifier: GPL-3.0-or-later
#include "testordner.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

Testordner::Testordner() {
  std::string muster = (fs::temp_directory_path() / "vfo-test.XXXXXX").string();
  if (::mkdtemp(muster.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  pfad_ = muster;
}

Testordner::~Testordner() {
  std::error_code ignoriert;
  fs::remove_all(pfad_, ignoriert);
}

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
