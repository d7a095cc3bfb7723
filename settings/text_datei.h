#pragma once

#include <cstddef>
#include <string>

#include "datei_handle.h"

// The text-file variable of the settings file: bound to a name, opened for
// reading, read line by line.
//
// Lines end at CR or CR LF; a lone LF is an ordinary character. The file ends
// at its physical end or at the first byte 26 (Ctrl-Z), and every line read
// from there on is empty.
class TextDatei {
 public:
  void zuweisen(std::string name);
  const std::string& name() const noexcept { return name_; }

  // 0 when the file is open for reading, otherwise the error code (see
  // EAFehler). Never raises.
  int oeffnenLesen();

  // The next line without its line end. Raises EAFehler when the operating
  // system fails the read.
  std::string zeileLesen();

  // Closes the reading handle, if open.
  void schliessen() noexcept;

 private:
  // The byte at the read position, or -1 at the end of the file. Reads on
  // when the buffer is used up.
  int zeichen();

  std::string name_;
  DateiHandle handle_;
  std::string puffer_;
  std::size_t position_ = 0;
  bool ende_ = false;
};
