// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "katport/kat_angabe.h"
#include "texte/sprache.h"

// The command line of both programs, read here for both: QCommandLineParser
// would serve the Qt one, but vfo.exe has no Qt, and one parser keeps the two
// alike. Its rules, words and help are QCommandLineParser's as the program
// used it (single-dash words are long options, "--" ends the options).

// What the command line asks of this run. Each option the program takes has
// its field here; the defaults are a start without options.
struct Aufruf {
  // --com N=PATH: COM<N> leads to PATH for this run, without storing it
  // (index 0..3, as given).
  std::vector<std::pair<int, std::string>> geraete;
  // --rigctld: the control port for station software, at this value
  // (checked: an address rigctldAdresse takes).
  std::optional<std::string> rigctld;
  // --cat: the CAT port on this serial device, --cat-tcp: on this address
  // (checked as --rigctld's); both may be given.
  std::optional<KatGeraet> kat;
  std::optional<std::string> katTcp;
  // --language for this run; the caller puts the choice kept in vfo.conf
  // here first.
  Sprache sprache = Sprache::deutsch;
  // --list-ports: the program lists the ports and ends with 0.
  bool portsZeigen = false;
  // The window's own options that were given (their names), which the
  // help does not show.
  std::vector<std::string> eigene;
};

// An option only one window takes, kept out of the help: Qt's -style for
// QApplication, vfo.exe's --benutzerordner.
struct EigeneOption {
  std::string_view name;
  bool mitWert = false;
};

// What a window adds to the command line.
struct Aufrufart {
  std::span<const EigeneOption> eigene;
  bool portListe = false;  // --list-ports is offered
};

// A run that only answers: what it prints, where, and its exit code.
struct Bescheid {
  int code = 0;
  std::string text;
  bool fehlerausgabe = false;  // standard error, else standard output

  bool operator==(const Bescheid&) const = default;
};

// Reads the arguments (the program's name first, as in argv) in the language
// of the run (--language, else the one already in aufruf). --help,
// --version and a bad option come back as the answer to print, before any
// port, file or display is touched. Otherwise nullopt with the options in
// aufruf.
std::optional<Bescheid> aufrufAuswerten(const std::vector<std::string>& argumente, Aufruf& aufruf,
                                       const Aufrufart& art);

// Puts the devices of --com behind their COM ports (geraetZuordnen); the
// refusal of one that cannot be put there, as a bad option is refused.
std::optional<Bescheid> geraeteAnwenden(const Aufruf& aufruf);
