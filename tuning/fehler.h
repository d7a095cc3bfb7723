// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

// Errors that end the running command. The window shows their message in its
// default error display and then goes on taking input.

// A text the number entry does not accept.
class EKonvertierung : public std::runtime_error {
 public:
  explicit EKonvertierung(const std::string& text)
      : std::runtime_error("'" + text + "' ist kein gültiger Integerwert") {}
};

// The tuning word cannot be formed for a clock of 0 Hz.
class EGleitkommaDivision : public std::runtime_error {
 public:
  EGleitkommaDivision() : std::runtime_error("Gleitkommadivision durch Null") {}
};

// An error's message as the error display shows it: a full stop is added when
// the last character sorts after ".", so "fertig!" stays as it is. In UTF-8
// the last byte of every character beyond ASCII sorts after "." too.
inline std::string mitSchlusspunkt(const std::string& meldung) {
  if (!meldung.empty() && static_cast<unsigned char>(meldung.back()) > '.') return meldung + '.';
  return meldung;
}
