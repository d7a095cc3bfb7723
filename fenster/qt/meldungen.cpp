// SPDX-License-Identifier: GPL-3.0-or-later
#include "fenster/qt/meldungen.h"

#include <QMessageBox>

#include "fenster/qt/klartext.h"
#include "tuning/bedienfeld.h"
#include "tuning/fehler.h"

namespace {

void zeigen(QWidget* fenster, QMessageBox::Icon symbol, const QString& titel, const QString& text) {
  QMessageBox box(symbol, titel, text, QMessageBox::Ok, fenster);
  klartext(&box)->exec();
}

}  // namespace

void ueberGrenzeMelden(QWidget* fenster) {
  zeigen(fenster, QMessageBox::NoIcon, QString::fromStdString(uebersetzt(kUeberGrenzeTitel)),
         QString::fromStdString(uebersetzt(kUeberGrenzeText)));
}

// The caption is given here rather than taken from the application's display
// name, which Qt would also append to every window title.
void fehlerAnzeigen(QWidget* fenster, const QString& meldung) {
  zeigen(fenster, QMessageBox::Critical, QString::fromUtf8(kFehlerTitel), mitSchlusspunkt(meldung));
}

QString mitSchlusspunkt(const QString& meldung) {
  return QString::fromStdString(::mitSchlusspunkt(meldung.toStdString()));
}
