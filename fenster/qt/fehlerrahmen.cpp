// SPDX-License-Identifier: GPL-3.0-or-later
#include "fenster/qt/fehlerrahmen.h"

#include <QString>
#include <exception>

#include "texte/fehler.h"
#include "fenster/qt/meldungen.h"

// Runs the command at once and turns a std::exception from it into an error box, returning after
// that closes.
void imFehlerrahmen(QWidget* fenster, const std::function<void()>& befehl) {
  try {
    befehl();
  } catch (const std::exception& e) {
    fehlerAnzeigen(fenster, QString::fromStdString(fehlerText(e)));
  }
}
