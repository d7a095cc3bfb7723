// SPDX-License-Identifier: GPL-3.0-or-later
#include "fenster/qt/sprache.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include "speicher/einlesedialog.h"

namespace {

QTranslator& englisch() {
  static QTranslator uebersetzer;
  static const bool geladen = uebersetzer.load(QStringLiteral(":/i18n/vfo_en.qm"));
  Q_ASSERT(geladen);
  return uebersetzer;
}

// Qt's own texts in the program's boxes (the details button), worded by the
// program: Qt's English would otherwise stand in a German window.
class QtTexte : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char* kontext, const char* quelle, const char* /*unterscheidung*/,
                    int /*n*/) const override {
    if (qstrcmp(kontext, "QMessageBox") != 0) return {};
    if (qstrcmp(quelle, "Show Details...") == 0) return wort(kEinzelheitenZeigen);
    if (qstrcmp(quelle, "Hide Details...") == 0) return wort(kEinzelheitenVerbergen);
    return {};
  }

 private:
  static QString wort(const Text& t) { return QString::fromStdString(uebersetzt(t)); }
};

QtTexte& qtTexte() {
  static QtTexte uebersetzer;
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
  QCoreApplication::removeTranslator(&qtTexte());
  if (sprache == Sprache::englisch) QCoreApplication::installTranslator(&englisch());
  QCoreApplication::installTranslator(&qtTexte());
}
