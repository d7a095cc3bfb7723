// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The text of an INI file as QSettings (IniFormat) reads and writes it, so
// that files written by earlier versions keep what they hold and later
// changes are read back by them. Keys are named as in QSettings:
// "Abschnitt/name", or "name" for [General].
//
// It is also read as a person writes it: a UTF-8 byte order mark, "#" and
// ";" comment lines, blank lines, spaces around "=", lines without "="
// (skipped). Changing a key rewrites its value only; every other line stays
// as it is, byte for byte. New lines end as the file's first line does, as
// the system's text files do in a new file (CR LF on Windows, as QSettings
// writes there).
//
//   IniText ini(inhalt);
//   ini.wert("Steuerport/port");          // "4532", or nothing
//   ini.setzen("Steuerport/port", "4533");
//   ini.text();                           // what to save
class IniText {
 public:
  explicit IniText(std::string text = {});

  const std::string& text() const noexcept { return text_; }

  // The key's string as QSettings' value(...).toString() gives it, the last
  // one where a file has it twice. Nothing when the key is missing or holds
  // no single text (a list, a value of Qt's own types).
  std::optional<std::string> wert(std::string_view schluessel) const;

  // Gives the key this value, quoted and escaped where QSettings would. A
  // key that is there keeps its place (and loses its copies); a new one goes
  // where QSettings would put it in a file it wrote: [General] first, the
  // other sections and the keys in each by name. Names are plain: letters,
  // digits, "_", "-", ".".
  void setzen(std::string_view schluessel, std::string_view wert);

  // Takes the key's lines out.
  void entfernen(std::string_view schluessel);

 private:
  std::string text_;
};
