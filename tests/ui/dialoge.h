// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>
#include <vector>

class QWidget;

// What a test saw of one modal dialog.
struct Dialog {
  QString titel;
  QString text;  // message box text
  QMessageBox::Icon symbol = QMessageBox::NoIcon;
  int knoepfe = 0;  // message box buttons
};

// An answer closes the dialog it is given.
using Antwort = std::function<void(QWidget*)>;

// Activates a window and waits until Qt's widgets see it active (offscreen,
// that follows the platform's activation a little later).
bool aktivieren(QWidget* fenster);

// Runs `aktion`; each modal dialog that opens meanwhile gets the next answer
// once it is the active window, as the operator would see it.
// Returns what was seen of each. A dialog beyond the answers is rejected and
// fails the test.
std::vector<Dialog> mitDialogen(const std::function<void()>& aktion, std::vector<Antwort> antworten);

// A widget's tooltip as the operator reads it.
QString tippText(const QWidget* w);

// Answers.
Antwort okKnopf();                         // message box: OK
Antwort eingeben(const QString& text);     // entry dialog: type text, Enter
Antwort abbrechenKnopf();                  // entry dialog: "Abbrechen"
Antwort knopf(const QString& text);        // the button with that caption
Antwort enter();                           // Enter on the dialog: its default
Antwort escape();
Antwort schliessen();                      // the close box
