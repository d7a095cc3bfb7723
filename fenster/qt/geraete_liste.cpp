// SPDX-License-Identifier: GPL-3.0-or-later
#include "fenster/qt/geraete_liste.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

#include "fenster/qt/zusatzmodul.h"

QList<GeraetEintrag> geraeteErkennen() {
  QList<GeraetEintrag> liste;
  QString fehler;
  using Suchen = void (*)(QList<GeraetEintrag>&);
  if (const auto suchen =
          reinterpret_cast<Suchen>(zusatzmodul("vfo_geraetesuche", "vfoGeraeteSuchen", fehler))) {
    suchen(liste);
  } else {
    std::fprintf(stderr, "vfo: Geräteliste nicht verfügbar (%s)\n", qPrintable(fehler));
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
