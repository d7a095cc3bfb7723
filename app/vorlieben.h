// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "texte/meldung.h"

// What the operator chose in the "E&xtras" menu, kept for them in
// $XDG_CONFIG_HOME/vfo/vfo.conf (~/.config/vfo/ without it; on Windows the
// user's configuration folder), never in vfo.cfg. Read and written under
// vfo.cfg's rules, like ports.ini; nothing writes it but an operator's
// confirmed choice.
struct Vorlieben {
  bool steuerport = false;  // the control port listens at start
  QString adresse = QStringLiteral("127.0.0.1");
  QString port = QStringLiteral("4532");  // as stored; checked when used
  QString sprache;                        // "de", "en"; empty: German
  Meldung nichtGelesen;  // why the file was there but not read; the defaults then hold
};

QString vorliebenDatei();

// The stored choices; the defaults above for a file that is missing or was
// not read.
Vorlieben vorliebenLesen();

// Replaces the file with v (read again first, so that a file that cannot be
// read is never replaced). Returns why it failed, else an empty text.
QString vorliebenSpeichern(const Vorlieben& v);
