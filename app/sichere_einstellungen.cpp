// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sichere_einstellungen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "settings/ea_fehler.h"
#include "ui/kerntexte.h"

namespace {

// The copy lies in a folder only this user may enter, which QTemporaryDir
// makes fresh; nobody else can put anything there.
QString kopiePfad(const QTemporaryDir& ordner) { return ordner.filePath(QStringLiteral("kopie.ini")); }

QString ohneKopie() {
  return QCoreApplication::translate("SichereEinstellungen", "keine Zwischenkopie in %1 möglich")
      .arg(QDir::tempPath());
}

}  // namespace

SichereEinstellungen::SichereEinstellungen(const QString& datei)
    : datei_(QFile::encodeName(datei).toStdString()) {
  datei_.lesen();
  QFile kopie(kopiePfad(kopieOrdner_));
  const auto& inhalt = datei_.inhalt();
  if (!kopieOrdner_.isValid() || !kopie.open(QIODevice::WriteOnly) ||
      kopie.write(inhalt.data(), static_cast<qint64>(inhalt.size())) !=
          static_cast<qint64>(inhalt.size()) ||
      !kopie.flush()) {
    ohneKopie_ = ohneKopie();
  }
  werte_ = std::make_unique<QSettings>(kopiePfad(kopieOrdner_), QSettings::IniFormat);
}

QString SichereEinstellungen::nichtGelesen() const {
  if (!datei_.nichtGelesen().empty()) return kernText(QString::fromStdString(datei_.nichtGelesen()));
  return ohneKopie_;
}

QString SichereEinstellungen::speichern() {
  if (!ohneKopie_.isEmpty()) return ohneKopie_;
  werte_->sync();
  QFile kopie(kopiePfad(kopieOrdner_));
  if (werte_->status() != QSettings::NoError || !kopie.open(QIODevice::ReadOnly)) {
    return ohneKopie();
  }
  const QByteArray inhalt = kopie.readAll();
  const QString pfad = QFile::decodeName(QByteArray::fromStdString(datei_.name()));
  try {
    QDir().mkpath(QFileInfo(pfad).path());
    datei_.speichern({inhalt.constData(), static_cast<std::size_t>(inhalt.size())});
  } catch (const EAFehler& e) {
    return kernText(QString::fromStdString(e.what()));
  }
  return QString();
}
