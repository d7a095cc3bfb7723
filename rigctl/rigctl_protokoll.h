// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "funk/funkmodell.h"

// Hamlib's rigctld text protocol, as far as the radio model takes part in
// it (two VFOs, split, the transmit state a client reports, the mode): one
// line in, the answer text out.

// What one connection carries from line to line. Nothing here is shared: a
// client's prefix never reaches another client's answers.
struct RigctlSitzung {
  char vorsatz = 0;      // an answer prefix that ended its line; applies to the next command
  bool beenden = false;  // q was given: close once the answer is out
};

// The commands of one line, without its line end, and their answers in order.
// Commands after q are not run.
std::string rigctlAntwort(std::string_view zeile, RigctlSitzung& sitzung, Funkmodell& modell);

// An argument of F as a whole number of hertz: decimal digits with an optional
// fraction and exponent (rounded to the nearest hertz); nothing else may stand
// in it. Values beyond 32 bits or below zero: nullopt, as for a text that is no number.
std::optional<std::int32_t> rigctlFrequenz(std::string_view text);
