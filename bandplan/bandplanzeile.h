// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "bandplan/bandplan.h"

class Abstimmung;

// "S&peicher" -> "Bandplan anzeigen", whatever window shows the line:
// whether it is shown, as vfo.conf has it at start, and what it says for the
// dial now. The band plan is read when the line is first shown; what was
// skipped of a user's file goes to standard error.
class Bandplanzeile {
 public:
  Bandplanzeile(const Abstimmung& abstimmung, bool an) : abstimmung_(abstimmung), an_(an) {}

  bool an() const { return an_; }

  // The dial's segment, "40 m · CW"; empty while the line is off.
  std::string text();

  // The operator's choice: zeigen gets this line while it is on, nullptr
  // while it is off, then the choice is kept in vfo.conf. Raises Fehler
  // when it cannot be kept.
  void schalten(bool an, const std::function<void(Bandplanzeile*)>& zeigen);

 private:
  const Abstimmung& abstimmung_;
  bool an_;
  std::optional<Bandplan> plan_;
};
