// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "aufruf/aufruf.h"

// Reads the command line (aufrufAuswerten) with Qt's own options (-style,
// -geometry, ...) let through for QApplication. Answers --help, --version
// and --list-ports on standard output and a bad option on standard error,
// and then returns the exit code: such a run ends there, before any port,
// file or display is touched. Otherwise returns nullopt with the options in
// aufruf.
std::optional<int> kommandozeileAuswerten(int argc, char* argv[], Aufruf& aufruf);
