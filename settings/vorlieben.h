// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "texte/meldung.h"

// What the operator chose in the "E&xtras" and "S&peicher" menus, kept for them in vfo.conf
// (konfigurationsDatei), never in vfo.cfg. Read and written under vfo.cfg's
// rules, like ports.ini; nothing writes it but an operator's confirmed
// choice.
struct Vorlieben {
  bool steuerport = false;  // the control port listens at start
  std::string adresse = "127.0.0.1";
  std::string port = "4532";  // as stored; checked when used
  std::string sprache;        // "de", "en"; empty: German
  bool bandplan = false;      // the band-plan line is shown
  bool portSofort = false;    // a port or speed chosen is set up at once
  // The line for standard error when the file was there but not read; the
  // defaults then hold.
  Meldung nichtGelesen;
};

std::string vorliebenDatei();

// The stored choices; the defaults above for a file that is missing or was
// not read.
Vorlieben vorliebenLesen();

// Puts v into the file (read again first, so that a file that cannot be read
// is never replaced, and whatever else it holds stays). Returns why it
// failed, else an empty message.
Meldung vorliebenSpeichern(const Vorlieben& v);
