// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sichere_einstellungen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "settings/ea_fehler.h"

namespace {

// The copy lies in a folder only this user may enter, which QTemporaryDir
// makes fresh; nobody else can put anything there.
QString kopiePfad(const QTemporaryDir& ordner) { return ordner.filePath(QStringLiteral("kopie.ini")); }

}  // namespace

SichereEinstellungen::SichereEinstellungen(const QString& datei)
    : datei_(QFile::encodeName(datei).toStdString()) {
  datei_.lesen();
  // Without a copy QSettings holds nothing, as for a missing file; saving
  // then fails below.
  if (kopieOrdner_.isValid()) {
    QFile kopie(kopiePfad(kopieOrdner_));
    if (kopie.open(QIODevice::WriteOnly)) {
      kopie.write(datei_.inhalt().data(), static_cast<qint64>(datei_.inhalt().size()));
    }
  }
  werte_ = std::make_unique<QSettings>(kopiePfad(kopieOrdner_), QSettings::IniFormat);
}

QString SichereEinstellungen::nichtGelesen() const {
  return QString::fromStdString(datei_.nichtGelesen());
}

QString SichereEinstellungen::speichern() {
  werte_->sync();
  QFile kopie(kopiePfad(kopieOrdner_));
  if (werte_->status() != QSettings::NoError || !kopieOrdner_.isValid() ||
      !kopie.open(QIODevice::ReadOnly)) {
    return QStringLiteral("keine Zwischenkopie in %1").arg(QDir::tempPath());
  }
  const QByteArray inhalt = kopie.readAll();
  const QString pfad = QFile::decodeName(QByteArray::fromStdString(datei_.name()));
  try {
    QDir().mkpath(QFileInfo(pfad).path());
    datei_.speichern({inhalt.constData(), static_cast<std::size_t>(inhalt.size())});
  } catch (const EAFehler& e) {
    return QString::fromStdString(e.what());
  }
  return QString();
}
