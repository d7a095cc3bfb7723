// SPDX-License-Identifier: GPL-3.0-or-later
// The module vfo_geraetesuche: the serial ports Qt Serial Port finds.
#include <QDir>
#include <QFileInfo>
#include <QSerialPortInfo>

#include "serial/geraete_liste.h"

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

extern "C" Q_DECL_EXPORT void vfoGeraeteSuchen(std::vector<GeraetEintrag>& liste) {
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
    liste.push_back({info.systemLocation().toStdString(),
                     stabilerName(info.systemLocation()).toStdString(),
                     info.description().toStdString(), info.manufacturer().toStdString(),
                     info.serialNumber().toStdString()});
  }
}
