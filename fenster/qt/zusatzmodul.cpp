// SPDX-License-Identifier: GPL-3.0-or-later
#include "fenster/qt/zusatzmodul.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibrary>
#include <QStringList>

// Installed, the modules are in the program's library folder, VFO_MODULORDNER
// relative to the program; in the build tree they are beside it.
QFunctionPointer zusatzmodul(const char* name, const char* eintritt, QString& fehler) {
  static QHash<QByteArray, QLibrary*> geladen;
  QLibrary*& bibliothek = geladen[QByteArray(name)];
  if (!bibliothek) {
    const QString programm = QCoreApplication::applicationDirPath();
    for (const QString& ordner :
         {programm + QStringLiteral("/" VFO_MODULORDNER), programm}) {
      auto* kandidat = new QLibrary(ordner + u'/' + QString::fromLatin1(name));
      if (kandidat->load()) {
        bibliothek = kandidat;
        break;
      }
      fehler = kandidat->errorString();
      delete kandidat;
    }
    if (!bibliothek) {
      geladen.remove(QByteArray(name));
      return nullptr;
    }
  }
  const QFunctionPointer funktion = bibliothek->resolve(eintritt);
  if (!funktion) fehler = bibliothek->errorString();
  return funktion;
}
