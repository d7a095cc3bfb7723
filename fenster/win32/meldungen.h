// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <string>

#include "texte/meldung.h"

// The modal message boxes of the program; each returns when it is closed.

// A frequency above the upper limit: no icon, caption "Fehler".
void ueberGrenzeMelden(HWND fenster);

// An error that ended a command: stop icon, caption "Vfo", the message with
// the error display's full stop.
void fehlerAnzeigen(HWND fenster, const std::string& meldung);

// What start-up could not read, for a program that has no standard error
// to say it on: a box of its own, caption "Vfo", warning icon, that leaves
// the window usable while it is open (its own thread). Returns at once.
void nebenbeiMelden(const std::string& text);

// "Über vfo": the program's icon, its name and version, what it does and its
// licence (ueberInhalt).
void ueberVfo(HWND fenster);

// A question with a question mark icon and two answers, the second the
// default: true when the first is chosen. The answers carry the program's
// language, not the system's.
bool fragen(HWND fenster, const Text& titel, const Meldung& frage, const Text& ja, const Text& nein);
