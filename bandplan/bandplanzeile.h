// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>

#include "bandplan/bandplan.h"

// "S&peicher" -> "Bandplan anzeigen", whatever window shows the line:
// whether it is shown, as vfo.conf has it at start. The band plan is read
// when the line is first shown; what was skipped of a user's file goes to
// standard error.
class Bandplanzeile {
 public:
  explicit Bandplanzeile(bool an) : an_(an) {}

  bool an() const { return an_; }

  // The plan while the line is shown, else nullptr.
  const Bandplan* plan();

  // The operator's choice: zeigen gets plan() at once, then the choice is
  // kept in vfo.conf. Raises Fehler when it cannot be kept.
  void schalten(bool an, const std::function<void(const Bandplan*)>& zeigen);

 private:
  bool an_;
  std::optional<Bandplan> plan_;
};
