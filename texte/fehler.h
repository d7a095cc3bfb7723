// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "texte/meldung.h"

// An error that ends the running command. It carries what went wrong as a
// value, which the window words in the operator's language; what() is the
// German wording, for standard error and for tests.
class Fehler : public std::runtime_error {
 public:
  explicit Fehler(Meldung meldung)
      : std::runtime_error(meldung.in(Sprache::deutsch)), meldung_(std::move(meldung)) {}

  const Meldung& meldung() const noexcept { return meldung_; }

 private:
  Meldung meldung_;
};

// What the error display shows for e, in the chosen language: a Fehler's
// message, else what() as it is.
std::string fehlerText(const std::exception& e);

// An error's message as the error display shows it: a full stop is added when
// the last character sorts after ".", so "fertig!" stays as it is. In UTF-8
// the last byte of every character beyond ASCII sorts after "." too.
inline std::string mitSchlusspunkt(const std::string& meldung) {
  if (!meldung.empty() && static_cast<unsigned char>(meldung.back()) > '.') return meldung + '.';
  return meldung;
}
