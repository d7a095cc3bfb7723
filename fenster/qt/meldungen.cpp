// SPDX-License-Identifier: GPL-3.0-or-later
#include "fenster/qt/meldungen.h"

#include <QMessageBox>
#include <QPushButton>

#include "fenster/qt/klartext.h"
#include "tuning/bedienfeld.h"
#include "tuning/fehler.h"
#include "texte/meldung.h"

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

bool fragen(QWidget* fenster, const Text& titel, const Meldung& frage, const Text& ja, const Text& nein) {
  QMessageBox box(QMessageBox::Question, QString::fromStdString(uebersetzt(titel)),
                  QString::fromStdString(frage.wortlaut()), QMessageBox::NoButton, fenster);
  // The question carries a memory's name as the user wrote it.
  box.setTextFormat(Qt::PlainText);
  QPushButton* jaKnopf = box.addButton(QString::fromStdString(uebersetzt(ja)), QMessageBox::YesRole);
  box.setDefaultButton(box.addButton(QString::fromStdString(uebersetzt(nein)), QMessageBox::NoRole));
  box.exec();
  return box.clickedButton() == jaKnopf;
}
