// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// A fresh folder under the temporary folder for one test, removed with the
// object; on Linux and in the Windows test program.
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
// text with each "\n" as a file the program starts on this system ends its
// lines: CR LF on Windows, LF on Linux.
std::string neueZeilen(std::string_view text);
std::string dateiLesen(const std::filesystem::path& pfad);

// The names in a folder, sorted; a leftover temporary file shows up here.
std::vector<std::string> eintraege(const std::filesystem::path& ordner);

#ifdef _WIN32
// Everything below ordner, by relative path: a file's content, "<Ordner>" for
// a folder, each followed by " <schreibgeschuetzt>" when it has the
// read-only attribute. Two equal snapshots mean nothing was changed, added
// or left behind.
std::map<std::string, std::string> bestand(const std::filesystem::path& ordner);
#else
// Descriptors of this process that refer to something inside ordner.
std::vector<std::string> offeneDateienIn(const std::filesystem::path& ordner);
#endif
