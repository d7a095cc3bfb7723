// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTextDocument>

// Words from outside the program (a file, the command line, the operator, a
// client) shown as they are. Left to itself, Qt shows a text that looks like
// HTML as HTML: an "<img src=...>" in it would be loaded from disk in the
// window's thread, and a FIFO or /dev/zero there never ends.

// The label or message box, with its text as plain text whatever it holds.
template <class Anzeige>
Anzeige* klartext(Anzeige* anzeige) {
  anzeige->setTextFormat(Qt::PlainText);
  return anzeige;
}

// A tooltip's text, shown as it is: a tooltip has no plain-text setting.
inline QString klartextTipp(const QString& text) { return Qt::convertFromPlainText(text, Qt::WhiteSpacePre); }
