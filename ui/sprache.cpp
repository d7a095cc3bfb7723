// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sprache.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace {

Sprache gewaehlt = Sprache::deutsch;

QTranslator& englisch() {
  static QTranslator uebersetzer;
  static const bool geladen = uebersetzer.load(QStringLiteral(":/i18n/vfo_en.qm"));
  Q_ASSERT(geladen);
  return uebersetzer;
}

}  // namespace

void spracheSetzen(Sprache sprache) {
  gewaehlt = sprache;
  // The desktop's locale plays no part: numbers follow the chosen language.
  QLocale::setDefault(sprache == Sprache::deutsch
                          ? QLocale(QLocale::German, QLocale::Germany)
                          : QLocale(QLocale::English, QLocale::UnitedKingdom));
  QCoreApplication::removeTranslator(&englisch());
  if (sprache == Sprache::englisch) QCoreApplication::installTranslator(&englisch());
}

Sprache aktuelleSprache() { return gewaehlt; }

QString uebersetzt(const char* kontext, const char* text) {
  const QString englischer =
      gewaehlt == Sprache::englisch ? englisch().translate(kontext, text) : QString();
  return englischer.isEmpty() ? QString::fromUtf8(text) : englischer;
}

std::optional<Sprache> spracheAusKuerzel(const QString& kuerzel) {
  if (kuerzel == QLatin1String("de")) return Sprache::deutsch;
  if (kuerzel == QLatin1String("en")) return Sprache::englisch;
  return std::nullopt;
}

QString kuerzel(Sprache sprache) {
  return sprache == Sprache::deutsch ? QStringLiteral("de") : QStringLiteral("en");
}
