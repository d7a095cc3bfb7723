// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "texte/meldung.h"

// One memory: a dial frequency under a name.
struct Speicherplatz {
  std::int32_t frequenz = 0;  // dial, Hz
  std::string name;
  int band = -1;              // band item (kBaender), -1 for none
  std::string notiz;          // may be empty

  bool operator==(const Speicherplatz&) const = default;
};

// A line of the memory file as read: a memory, or a line kept word for word
// (comments, blank lines, and lines that are no memory, so that saving
// never drops what the user wrote).
struct Speicherzeile {
  std::optional<Speicherplatz> platz;
  // The line as read, with its line end; empty for a memory made here.
  std::string text;
};

struct Speicherinhalt {
  std::vector<Speicherzeile> zeilen;
  // Each line that is no memory although it is no comment or blank line:
  // "Zeile 3: ...".
  std::vector<Meldung> hinweise;
  // How the lines made here end: as the file's own (zeilenumbruch).
  std::string umbruch;
};

// The memory file's format, one memory a line, fields separated by ";" and
// trimmed of blanks:
//   frequency in Hz ; band ("40m", "-" for none) ; name ; note (optional)
// Lines starting with "#" and blank lines are comments. Lines end at LF or
// CR LF; a UTF-8 byte order mark at the start is skipped.
Speicherinhalt speicherLesen(std::string_view text);

// The file's text: every line read as it was, with its own line end, and the
// memories and lines made here in the format above, ended with umbruch.
std::string speicherText(const std::vector<Speicherzeile>& zeilen, std::string_view umbruch);

// The comment a new file starts with, explaining the format.
extern const char kSpeicherKopf[];

// Why a text cannot be a memory's name (or, with notiz, its note); nothing
// when it can.
std::optional<Meldung> textFehler(std::string_view text, bool notiz = false);

// Longest name and note, in bytes.
inline constexpr std::size_t kNamenGrenze = 100;
inline constexpr std::size_t kNotizGrenze = 200;
