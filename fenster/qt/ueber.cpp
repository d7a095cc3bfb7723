// SPDX-License-Identifier: GPL-3.0-or-later
#include "fenster/qt/ueber.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

void ueberVfo(QWidget* fenster) {
  QMessageBox box(fenster);
  box.setWindowTitle(QCoreApplication::translate("Ueber", "Über vfo"));
  box.setIconPixmap(fenster ? fenster->windowIcon().pixmap(64) : QPixmap());
  box.setTextFormat(Qt::RichText);
  box.setText(QStringLiteral("<h3>vfo %1</h3>").arg(QStringLiteral(VFO_VERSION)) +
              QCoreApplication::translate(
                  "Ueber",
                  "<p>Stimmt einen selbstgebauten DDS-VFO über die serielle Schnittstelle ab.</p>"
                  "<p>Freie Software unter der GNU General Public License, Version 3 oder "
                  "(nach Ihrer Wahl) jeder späteren Version (GPL-3.0-or-later). Sie kommt "
                  "ohne jede Gewährleistung.</p>"
                  "<p>Erstellt mit Qt %1, läuft mit Qt %2.</p>")
                  .arg(QStringLiteral(QT_VERSION_STR), QString::fromLatin1(qVersion())));
  QPushButton* ueberQt =
      box.addButton(QCoreApplication::translate("Ueber", "Über &Qt ..."), QMessageBox::ActionRole);
  box.setDefaultButton(box.addButton(QMessageBox::Ok));
  // Every button closes a message box; after Qt's own box this one comes back.
  for (box.exec(); box.clickedButton() == ueberQt; box.exec()) QMessageBox::aboutQt(fenster);
}
