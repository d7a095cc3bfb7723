// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/vorlieben.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

#include "app/sichere_einstellungen.h"

QString vorliebenDatei() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/vfo/vfo.conf");
}

Vorlieben vorliebenLesen() {
  Vorlieben v;
  // Most starts find none; that costs one look, not a working copy.
  if (!QFileInfo::exists(vorliebenDatei())) return v;
  SichereEinstellungen datei(vorliebenDatei());
  v.nichtGelesen = datei.nichtGelesen();
  if (!v.nichtGelesen.leer()) return v;
  QSettings& d = datei.werte();
  v.steuerport = d.value(QStringLiteral("Steuerport/an"), v.steuerport).toBool();
  v.adresse = d.value(QStringLiteral("Steuerport/adresse"), v.adresse).toString();
  v.port = d.value(QStringLiteral("Steuerport/port"), v.port).toString();
  v.sprache = d.value(QStringLiteral("sprache")).toString();
  return v;
}

QString vorliebenSpeichern(const Vorlieben& v) {
  SichereEinstellungen datei(vorliebenDatei());
  QSettings& d = datei.werte();
  d.setValue(QStringLiteral("Steuerport/an"), v.steuerport);
  d.setValue(QStringLiteral("Steuerport/adresse"), v.adresse);
  d.setValue(QStringLiteral("Steuerport/port"), v.port);
  if (v.sprache.isEmpty()) {
    d.remove(QStringLiteral("sprache"));
  } else {
    d.setValue(QStringLiteral("sprache"), v.sprache);
  }
  const QString fehler = datei.speichern();
  if (fehler.isEmpty()) return QString();
  return QCoreApplication::translate("Vorlieben", "Die Einstellung ließ sich nicht speichern: %1")
      .arg(fehler);
}
