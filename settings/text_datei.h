// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "datei_handle.h"
#include "texte/meldung.h"

// The text-file variable of the settings file: bound to a name, opened for
// reading, read line by line.
//
// Lines end at CR or CR LF; a lone LF is an ordinary character. The file ends
// at its physical end or at the first byte 26 (Ctrl-Z), and every line read
// from there on is empty.
//
// Whatever the file holds, reading it takes bounded time and memory: a line
// longer than kZeilenGrenze is skipped, not kept, and nothing beyond the
// first kDateiGrenze bytes is read. Either makes the reading incomplete.
class TextDatei {
 public:
  static constexpr std::size_t kZeilenGrenze = 64 * 1024;
  static constexpr std::size_t kDateiGrenze = 1024 * 1024;

  void zuweisen(std::string name);
  const std::string& name() const noexcept { return name_; }

  // 0 when the file is open for reading, otherwise the error code (see
  // EAFehler). Never raises. A file that is missing is simply not there;
  // one that is there but cannot be read is noted as not read.
  int oeffnenLesen();

  // The next line without its line end; nothing for a line longer than
  // kZeilenGrenze, for the line the file bound cuts and for every line after
  // it. Raises EAFehler when the operating system fails the read, and notes
  // the file as not read.
  std::optional<std::string> zeileLesen();

  // Empty while everything asked of the file since it was opened was read;
  // otherwise why not (the first reason), as a message of EAFehler.
  const Meldung& nichtGelesen() const noexcept { return nichtGelesen_; }

  // Closes the reading handle, if open. What was noted stays.
  void schliessen() noexcept;

 private:
  // The byte at the read position, or -1 at the end of the file. Reads on
  // when the buffer is used up.
  int zeichen();
  void nachlesen();
  void vermerken(Meldung grund);

  std::string name_;
  DateiHandle handle_;
  std::string puffer_;
  std::size_t position_ = 0;
  std::size_t gelesen_ = 0;  // bytes read from the file so far
  bool ende_ = false;
  bool abgeschnitten_ = false;  // the file goes on beyond kDateiGrenze
  Meldung nichtGelesen_;
};
