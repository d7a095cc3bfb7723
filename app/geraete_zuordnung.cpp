// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/geraete_zuordnung.h"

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
  SichereEinstellungen datei(zuordnungsDatei());
  if (!datei.nichtGelesen().isEmpty()) {
    std::fprintf(stderr, "vfo: %s nicht gelesen (%s); ohne gespeicherte Zuordnung\n",
                 qPrintable(zuordnungsDatei()), qPrintable(datei.nichtGelesen()));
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
  return QStringLiteral("Die Zuordnung ließ sich nicht speichern: %1").arg(fehler);
}
