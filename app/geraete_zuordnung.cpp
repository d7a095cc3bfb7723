// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/geraete_zuordnung.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>

#include "serial/serial_port.h"

namespace {

QString schluessel(int index) { return QStringLiteral("COM%1").arg(index + 1); }

}  // namespace

QString zuordnungsDatei() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/vfo/ports.ini");
}

void zuordnungAnwenden() {
  const QSettings datei(zuordnungsDatei(), QSettings::IniFormat);
  for (int i = 0; i < kAnzahlPorts; ++i) {
    const QString pfad = datei.value(schluessel(i)).toString();
    if (!pfad.isEmpty()) geraetZuordnen(i, pfad.toStdString());
  }
}

QString zuordnungSpeichern(int index, const QString& pfad) {
  // QSettings writes a new file beside the old one and renames it over.
  QSettings datei(zuordnungsDatei(), QSettings::IniFormat);
  datei.setValue(schluessel(index), pfad);
  datei.sync();
  if (datei.status() == QSettings::NoError) return QString();
  return QCoreApplication::translate("Zuordnung", "Die Zuordnung ließ sich nicht in %1 speichern")
      .arg(zuordnungsDatei());
}
