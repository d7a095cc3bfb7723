// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

#include "aufruf/aufruf.h"

// vfo.exe's own option, kept out of the help: the Start-menu entry's
// --benutzerordner.
inline constexpr std::string_view kBenutzerordner = "benutzerordner";

// Reads the command line as Windows splits it (CommandLineToArgvW), in
// UTF-8 as the core's texts are, with aufrufAuswerten and --benutzerordner.
// Answers --help, --version, --list-ports and a bad option (antworten) and
// returns the exit code: such a run ends there, before any port or window is
// opened. Otherwise returns nullopt with the options in aufruf and the run's
// language set.
std::optional<int> kommandozeileAuswerten(Aufruf& aufruf);

// A GUI program has no console of its own. The answer goes where its
// standard output or error leads when the caller gave it one (a pipe, a
// file, Wine's terminal), else to the console it was started from, else
// into a message box.
void antworten(const Bescheid& bescheid);
