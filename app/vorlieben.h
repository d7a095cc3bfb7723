// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the operator chose in the "E&xtras" menu, kept for them in
// $XDG_CONFIG_HOME/vfo/vfo.conf (~/.config/vfo/ without it; on Windows
// QSettings' own place), never in vfo.cfg. Nothing writes the file but an
// operator's confirmed choice. Read and written only through this pair.
struct Vorlieben {
  bool steuerport = false;  // the control port listens at start
  QString adresse = QStringLiteral("127.0.0.1");
  QString port = QStringLiteral("4532");  // as stored; checked when used
  QString sprache;                        // "de", "en"; empty: German
};

QString vorliebenDatei();

// The stored choices; the defaults above for a file that is missing, not a
// regular file or larger than a settings file of this kind can be.
Vorlieben vorliebenLesen();

// Replaces the file with v, safely. Returns why it failed, else an empty text.
QString vorliebenSpeichern(const Vorlieben& v);
