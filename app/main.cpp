// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "ablauf/port_senke.h"
#include "ablauf/sprachwahl.h"
#include "app/bandplan_wahl.h"
#include "app/kommandozeile.h"
#include "app/port_bedienung.h"
#include "app/sprachwahl.h"
#include "app/steuerport_bedienung.h"
#include "funk/funkmodell.h"
#include "katport/katport.h"
#include "settings/geraete_zuordnung.h"
#include "settings/vorlieben.h"
#include "steuerport/fenster_geraet.h"
#include "steuerport/qt/qt_ereignisquelle.h"
#include "steuerport/steuerport.h"
#include "steuerport/steuerport_bedienung.h"
#include "fenster/qt/sprache.h"
#include "fenster/qt/tform1.h"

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

  // The stored devices first; --com overrides them for this run.
  if (const Meldung nichtGelesen = zuordnungAnwenden(); !nichtGelesen.leer()) {
    std::fputs((nichtGelesen.wortlaut() + '\n').c_str(), stderr);
  }
  if (const auto abgelehnt = geraeteAnwenden(aufruf)) {
    std::fputs(abgelehnt->text.c_str(), stderr);
    return abgelehnt->code;
  }

  PortSenke port;
  TForm1 Form1(port);

  // An error ends start-up where it is raised; the window is shown all the same.
  Form1.befehl([&Form1] { Form1.FormCreate(); });
  PortBedienung portBedienung(port.leitung(), Form1.sitzung(), Form1, imFenster(Form1));
  portBedienungEinrichten(Form1, portBedienung);

  // The control port starts after the first tuning message. Without it the
  // program goes on as it would without the option: tuned by hand.
  FensterGeraet geraet(Form1);
  Funkmodell modell(geraet);  // what every port for station software sees
  QtEreignisquelle ereignisse;
  Steuerport steuerport(modell, ereignisse);
  if (!vorlieben.nichtGelesen.leer()) {
    std::fputs((vorlieben.nichtGelesen.wortlaut() + '\n').c_str(), stderr);
  }
  steuerportStarten(steuerport, aufruf.rigctld, vorlieben);
  steuerportAnbieten(Form1, steuerport);
  // The CAT port, for station software that speaks only a radio's own
  // language, on the same radio as the control port.
  Katport katport(modell, ereignisse, imFenster(Form1));
  katport.geraetStarten(aufruf.kat);
  katport.tcpStarten(aufruf.katTcp);
  sprachwahlAnbieten(Form1);
  bandplanWahlAnbieten(Form1, vorlieben.bandplan);
  Form1.show();
  app.exec();
  return 0;
}
