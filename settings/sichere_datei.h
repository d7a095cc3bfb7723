// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "settings/text_datei.h"

// A file of the program's other than vfo.cfg (the port mapping, ...), read
// whole and replaced whole under vfo.cfg's rules: only a regular file is
// opened, nothing ever waits for a writer or a device, planted links are not
// followed, reading stops at kGrenze, and a file that was there but not read
// completely is never replaced. Saving is dateiErsetzen's: a temporary file
// beside it takes its place when complete, without set-ID or sticky bits.
class SichereDatei {
 public:
  static constexpr std::size_t kGrenze = TextDatei::kDateiGrenze;

  explicit SichereDatei(std::string name);

  const std::string& name() const noexcept { return name_; }

  // Reads the file again. Never raises: what could not be read is empty and
  // noted in nichtGelesen. A missing file (or folder) is empty and counts as
  // read.
  void lesen();

  // The bytes of the last lesen().
  const std::string& inhalt() const noexcept { return inhalt_; }
  // Empty while the last lesen() read the whole file or found none;
  // otherwise why not, as a message of EAFehler.
  const Meldung& nichtGelesen() const noexcept { return nichtGelesen_; }

  // Replaces the file's content with neu. Raises EAFehler when it could not,
  // and refuses a file the last lesen() did not read completely; the file is
  // then as it was.
  void speichern(std::string_view neu);

 private:
  std::string name_;
  std::string inhalt_;
  Meldung nichtGelesen_;
};
