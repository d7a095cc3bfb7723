// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/vorlieben.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <memory>

namespace {

// A few lines; anything larger is no file of ours.
constexpr qint64 kGroesstmoeglich = 64 * 1024;

std::unique_ptr<QSettings> datei() {
#ifdef Q_OS_WIN
  return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                     QStringLiteral("vfo"), QStringLiteral("vfo"));
#else
  return std::make_unique<QSettings>(vorliebenDatei(), QSettings::IniFormat);
#endif
}

}  // namespace

QString vorliebenDatei() {
#ifdef Q_OS_WIN
  return datei()->fileName();
#else
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/vfo/vfo.conf");
#endif
}

Vorlieben vorliebenLesen() {
  Vorlieben v;
  // QSettings would wait on a FIFO and read a device without end.
  const QFileInfo info(vorliebenDatei());
  if (!info.isFile() || info.size() > kGroesstmoeglich) return v;
  const auto d = datei();
  v.steuerport = d->value(QStringLiteral("Steuerport/an"), v.steuerport).toBool();
  v.adresse = d->value(QStringLiteral("Steuerport/adresse"), v.adresse).toString();
  v.port = d->value(QStringLiteral("Steuerport/port"), v.port).toString();
  v.sprache = d->value(QStringLiteral("sprache")).toString();
  return v;
}

QString vorliebenSpeichern(const Vorlieben& v) {
  const QFileInfo info(vorliebenDatei());
  if (info.exists() && (!info.isFile() || info.size() > kGroesstmoeglich)) {
    return QCoreApplication::translate("Vorlieben", "%1 ist keine Einstellungsdatei und bleibt, wie sie ist")
        .arg(vorliebenDatei());
  }
  // QSettings writes a new file beside the old one and renames it over.
  const auto d = datei();
  d->setValue(QStringLiteral("Steuerport/an"), v.steuerport);
  d->setValue(QStringLiteral("Steuerport/adresse"), v.adresse);
  d->setValue(QStringLiteral("Steuerport/port"), v.port);
  if (v.sprache.isEmpty()) {
    d->remove(QStringLiteral("sprache"));
  } else {
    d->setValue(QStringLiteral("sprache"), v.sprache);
  }
  d->sync();
  if (d->status() == QSettings::NoError) return QString();
  return QCoreApplication::translate("Vorlieben", "Die Einstellung ließ sich nicht in %1 speichern")
      .arg(vorliebenDatei());
}
