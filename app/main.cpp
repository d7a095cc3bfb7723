// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "ablauf/programm.h"
#include "ablauf/sprachwahl.h"
#include "app/kommandozeile.h"
#include "app/programmfenster.h"
#include "fenster/qt/sprache.h"
#include "settings/vorlieben.h"

namespace {

// Qt's messages while it connects to the display, held back until it is known
// whether it succeeded.
QStringList anlaufMeldungen;

// Qt ends a program whose display cannot be reached with a fatal message that
// suggests reinstalling it; say in one line what is really missing instead.
// Nothing has touched a port or a file yet.
void ohneAnzeige(QtMsgType typ, const QMessageLogContext&, const QString& text) {
  if (typ != QtFatalMsg) {
    anlaufMeldungen << text;
    return;
  }
  std::fputs((uebersetzt(VFO_TEXT("main",
                                   "vfo: keine Anzeige gefunden: aus einer Desktop-Sitzung "
                                   "starten oder QT_QPA_PLATFORM setzen")) +
              '\n')
                 .c_str(),
             stderr);
  std::_Exit(1);
}

}  // namespace

int main(int argc, char* argv[]) {
  // vfo.conf first: its language holds for the help as well.
  const Vorlieben vorlieben = vorliebenLesen();
  Aufruf aufruf;
  aufruf.sprache = gespeicherteSprache(vorlieben);
  if (const auto ende = kommandozeileAuswerten(argc, argv, aufruf)) return *ende;

  const QtMessageHandler vorher = qInstallMessageHandler(ohneAnzeige);
  QApplication app(argc, argv);
  qInstallMessageHandler(vorher);
  oberflaechenSprache(aufruf.sprache);
  for (const QString& meldung : std::as_const(anlaufMeldungen)) qWarning("%ls", qUtf16Printable(meldung));

  ProgrammfensterQt fenster;
  Programm programm(fenster, vorlieben);
  if (const auto ende = programm.starten(aufruf)) return *ende;
  app.exec();
  return 0;
}
