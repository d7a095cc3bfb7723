// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// A fresh folder for one test, removed with the object.
class Testordner {
 public:
  Testordner();
  ~Testordner();
  Testordner(const Testordner&) = delete;
  Testordner& operator=(const Testordner&) = delete;

  const std::filesystem::path& pfad() const { return pfad_; }
  std::filesystem::path cfg() const { return pfad_ / "vfo.cfg"; }

 private:
  std::filesystem::path pfad_;
};

void dateiSchreiben(const std::filesystem::path& pfad, std::string_view inhalt);
std::string dateiLesen(const std::filesystem::path& pfad);

// The names in a folder, sorted; a leftover temporary file shows up here.
std::vector<std::string> eintraege(const std::filesystem::path& ordner);

// Descriptors of this process that refer to something inside ordner.
std::vector<std::string> offeneDateienIn(const std::filesystem::path& ordner);
