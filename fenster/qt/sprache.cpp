// SPDX-License-Identifier: GPL-3.0-or-later
#include "fenster/qt/sprache.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace {

QTranslator& englisch() {
  static QTranslator uebersetzer;
  static const bool geladen = uebersetzer.load(QStringLiteral(":/i18n/vfo_en.qm"));
  Q_ASSERT(geladen);
  return uebersetzer;
}

}  // namespace

void oberflaechenSprache(Sprache sprache) {
  spracheSetzen(sprache);
  // The desktop's locale plays no part: numbers follow the chosen language.
  QLocale::setDefault(sprache == Sprache::deutsch
                          ? QLocale(QLocale::German, QLocale::Germany)
                          : QLocale(QLocale::English, QLocale::UnitedKingdom));
  QCoreApplication::removeTranslator(&englisch());
  if (sprache == Sprache::englisch) QCoreApplication::installTranslator(&englisch());
}
