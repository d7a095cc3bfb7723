// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the settings reader has to make of a file, worked out on the whole
// text at once for the fuzz target to hold the reader against: only what
// comes before the first byte 26 counts, and of that only the first
// TextDatei::kDateiGrenze bytes; each CR ends a line and takes an LF right
// after it along; a lone LF is part of the line. An empty text has no lines.
struct Lesung {
  // Nothing for a line longer than TextDatei::kZeilenGrenze and for the line
  // the file bound cuts.
  std::vector<std::optional<std::string>> zeilen;
  // What every line after them reads as: empty, or nothing once the file
  // bound was reached.
  std::optional<std::string> danach;
  // No line over its bound and nothing beyond the file bound.
  bool vollstaendig = true;
};

Lesung zeilenModell(std::string_view inhalt);
