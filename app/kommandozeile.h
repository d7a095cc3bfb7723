// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHostAddress>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/sprache.h"

// Where a server listens.
struct Lauschadresse {
  QHostAddress adresse;
  quint16 port = 0;
};

// What the command line asks of this run. Each option the program takes has
// its field here; the defaults are a start without options.
struct Aufruf {
  // --com N=PATH: COM<N> leads to PATH for this run, without storing it.
  std::vector<std::pair<int, std::string>> geraete;
  std::optional<Lauschadresse> rigctld;  // --rigctld: the control port for station software
  // --language for this run, else the choice kept in vfo.conf, else German.
  Sprache sprache = Sprache::deutsch;
};

// The value of --rigctld: empty (127.0.0.1:4532), PORT, ADDRESS:PORT or
// [IPv6]:PORT; nullopt for anything else.
std::optional<Lauschadresse> rigctldAdresse(const QString& wert);

// Reads the command line, in the language of the run (--language, else the
// one kept in vfo.conf). Answers --help, --version and --list-ports on
// standard output and a bad option on standard error, and then returns the
// exit code: such a run ends there, before any port, file or display is
// touched. Otherwise
// returns nullopt with the options in aufruf. Qt's own options (-style,
// -geometry, ...) are let through for QApplication.
std::optional<int> kommandozeileAuswerten(int argc, char* argv[], Aufruf& aufruf);
