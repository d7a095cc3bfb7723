// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Meldung;
class QWidget;
struct Text;

// The modal message boxes of the program; each returns when it is closed.

// A frequency above the upper limit: no icon, caption "Fehler".
void ueberGrenzeMelden(QWidget* fenster);

// An error that ended a command: stop icon, caption "Vfo".
void fehlerAnzeigen(QWidget* fenster, const QString& meldung);

// The error text as shown: a full stop is added when the last character sorts
// after ".", so "fertig!" stays as it is.
QString mitSchlusspunkt(const QString& meldung);

// A question with a question mark icon and two answers, the second the
// default: true when the first is chosen.
bool fragen(QWidget* fenster, const Text& titel, const Meldung& frage, const Text& ja, const Text& nein);
