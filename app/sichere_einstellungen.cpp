// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sichere_einstellungen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "settings/ea_fehler.h"

namespace {

// The copy lies in a folder only this user may enter, which QTemporaryDir
// makes fresh; nobody else can put anything there.
QString kopiePfad(const QTemporaryDir& ordner) { return ordner.filePath(QStringLiteral("kopie.ini")); }

Meldung ohneKopie() {
  return {VFO_TEXT("SichereEinstellungen", "keine Zwischenkopie in %1 möglich"),
          {Meldung::woertlich(QDir::tempPath().toStdString())}};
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
    ohneKopie_ = true;
  }
  werte_ = std::make_unique<QSettings>(kopiePfad(kopieOrdner_), QSettings::IniFormat);
}

Meldung SichereEinstellungen::nichtGelesen() const {
  if (!datei_.nichtGelesen().leer()) return datei_.nichtGelesen();
  return ohneKopie_ ? ohneKopie() : Meldung();
}

QString SichereEinstellungen::speichern() {
  if (ohneKopie_) return QString::fromStdString(ohneKopie().wortlaut());
  werte_->sync();
  QFile kopie(kopiePfad(kopieOrdner_));
  if (werte_->status() != QSettings::NoError || !kopie.open(QIODevice::ReadOnly)) {
    return QString::fromStdString(ohneKopie().wortlaut());
  }
  const QByteArray inhalt = kopie.readAll();
  const QString pfad = QFile::decodeName(QByteArray::fromStdString(datei_.name()));
  try {
    QDir().mkpath(QFileInfo(pfad).path());
    datei_.speichern({inhalt.constData(), static_cast<std::size_t>(inhalt.size())});
  } catch (const EAFehler& e) {
    return QString::fromStdString(e.meldung().wortlaut());
  }
  return QString();
}
