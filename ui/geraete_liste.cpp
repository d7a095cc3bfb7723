// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/geraete_liste.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSerialPortInfo>
#include <QStringList>

namespace {

// udev's stable names: links to the device nodes they stand for.
QString stabilerName(const QString& geraet) {
  const QFileInfoList links =
      QDir(QStringLiteral("/dev/serial/by-id")).entryInfoList(QDir::System | QDir::Files);
  for (const QFileInfo& link : links) {
    if (link.isSymLink() && link.canonicalFilePath() == geraet) return link.absoluteFilePath();
  }
  return QString();
}

}  // namespace

QList<GeraetEintrag> geraeteErkennen() {
  QList<GeraetEintrag> liste;
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
    liste.append({info.systemLocation(), stabilerName(info.systemLocation()), info.description(),
                  info.manufacturer(), info.serialNumber()});
  }
  return liste;
}

QString eintragText(const GeraetEintrag& eintrag) {
  QStringList teile{eintrag.zuordnung()};
  if (!eintrag.kennung.isEmpty()) teile << QStringLiteral("(%1)").arg(eintrag.pfad);
  for (const QString& angabe : {eintrag.beschreibung, eintrag.hersteller}) {
    if (!angabe.isEmpty()) teile << angabe;
  }
  if (!eintrag.seriennummer.isEmpty()) teile << QCoreApplication::translate("GeraeteListe", "Seriennr. %1").arg(eintrag.seriennummer);
  return teile.join(QStringLiteral("  "));
}
