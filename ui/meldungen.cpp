// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/meldungen.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

void zeigen(QWidget* fenster, QMessageBox::Icon symbol, const QString& titel, const QString& text) {
  QMessageBox box(symbol, titel, text, QMessageBox::Ok, fenster);
  box.exec();
}

}  // namespace

void ueberGrenzeMelden(QWidget* fenster) {
  zeigen(fenster, QMessageBox::NoIcon, QCoreApplication::translate("Meldungen", "Fehler"),
         QCoreApplication::translate("Meldungen",
                                     "Frequenz zu groß! Diese Frequenz liegt über dem Maximumwert"));
}

// The caption is given here rather than taken from the application's display
// name, which Qt would also append to every window title.
void fehlerAnzeigen(QWidget* fenster, const QString& meldung) {
  zeigen(fenster, QMessageBox::Critical, QStringLiteral("Vfo"), mitSchlusspunkt(meldung));
}

QString mitSchlusspunkt(const QString& meldung) {
  if (!meldung.isEmpty() && meldung.back() > u'.') return meldung + u'.';
  return meldung;
}
