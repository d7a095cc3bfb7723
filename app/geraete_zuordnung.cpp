// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/geraete_zuordnung.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>

#include "app/sichere_einstellungen.h"
#include "serial/serial_port.h"

namespace {

QString schluessel(int index) { return QStringLiteral("COM%1").arg(index + 1); }

}  // namespace

QString zuordnungsDatei() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/vfo/ports.ini");
}

void zuordnungAnwenden() {
  // Most starts find none; that costs one look, not a working copy.
  if (!QFileInfo::exists(zuordnungsDatei())) return;
  SichereEinstellungen datei(zuordnungsDatei());
  if (!datei.nichtGelesen().leer()) {
    std::fputs(qPrintable(QCoreApplication::translate(
                              "Zuordnung", "vfo: %1 nicht gelesen (%2); ohne gespeicherte Zuordnung")
                              .arg(zuordnungsDatei(), QString::fromStdString(datei.nichtGelesen().wortlaut())) +
                          u'\n'),
               stderr);
    return;
  }
  for (int i = 0; i < kAnzahlPorts; ++i) {
    const QString pfad = datei.werte().value(schluessel(i)).toString();
    if (!pfad.isEmpty()) geraetZuordnen(i, pfad.toStdString());
  }
}

QString zuordnungSpeichern(int index, const QString& pfad) {
  // Read again now: another copy of the program may have stored a port since.
  SichereEinstellungen datei(zuordnungsDatei());
  datei.werte().setValue(schluessel(index), pfad);
  const QString fehler = datei.speichern();
  if (fehler.isEmpty()) return QString();
  return QCoreApplication::translate("Zuordnung", "Die Zuordnung ließ sich nicht speichern: %1")
      .arg(fehler);
}
