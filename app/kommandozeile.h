// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fenster/qt/sprache.h"

// What the command line asks of this run. Each option the program takes has
// its field here; the defaults are a start without options.
struct Aufruf {
  // --com N=PATH: COM<N> leads to PATH for this run, without storing it.
  std::vector<std::pair<int, std::string>> geraete;
  // --rigctld: the control port for station software, at this value
  // (checked: an address rigctldAdresse takes).
  std::optional<std::string> rigctld;
  // --language for this run; the caller puts the choice kept in vfo.conf
  // here first.
  Sprache sprache = Sprache::deutsch;
};

// Reads the command line, in the language of the run (--language, else the
// one already in aufruf). Answers --help, --version and --list-ports on
// standard output and a bad option on standard error, and then returns the
// exit code: such a run ends there, before any port, file or display is
// touched. Otherwise
// returns nullopt with the options in aufruf. Qt's own options (-style,
// -geometry, ...) are let through for QApplication.
std::optional<int> kommandozeileAuswerten(int argc, char* argv[], Aufruf& aufruf);
