// SPDX-License-Identifier: GPL-3.0-or-later
#include "fenster/qt/ueber.h"

#include <QMessageBox>
#include <QPushButton>

#include "fenster/ueber.h"

namespace {

constexpr Text kQtVersion = VFO_TEXT("Ueber", "Erstellt mit Qt %1, läuft mit Qt %2.");
constexpr Text kUeberQt = VFO_TEXT("Ueber", "Über &Qt ...");

QString absatz(const std::string& text) {
  return QStringLiteral("<p>%1</p>").arg(QString::fromStdString(text).toHtmlEscaped());
}

}  // namespace

void ueberVfo(QWidget* fenster) {
  const UeberInhalt inhalt = ueberInhalt();
  QMessageBox box(fenster);
  box.setWindowTitle(QString::fromStdString(inhalt.titel));
  box.setIconPixmap(fenster ? fenster->windowIcon().pixmap(64) : QPixmap());
  box.setTextFormat(Qt::RichText);
  QString text = QStringLiteral("<h3>%1</h3>").arg(QString::fromStdString(inhalt.kopf));
  for (const std::string& a : inhalt.absaetze) text += absatz(a);
  text += absatz(Meldung(kQtVersion, {Meldung::woertlich(QT_VERSION_STR), Meldung::woertlich(qVersion())})
                     .wortlaut());
  box.setText(text);
  QPushButton* ueberQt = box.addButton(QString::fromStdString(uebersetzt(kUeberQt)), QMessageBox::ActionRole);
  box.setDefaultButton(box.addButton(QMessageBox::Ok));
  // Every button closes a message box; after Qt's own box this one comes back.
  for (box.exec(); box.clickedButton() == ueberQt; box.exec()) QMessageBox::aboutQt(fenster);
}
