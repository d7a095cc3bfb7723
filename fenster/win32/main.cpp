// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>
#include <commctrl.h>
#include <shlobj.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>

#include "ablauf/port_bedienung.h"
#include "ablauf/port_senke.h"
#include "ablauf/sprachwahl.h"
#include "kalibrierung/win32/takt_kalibrierung.h"
#include "geraete_wahl.h"
#include "kommandozeile.h"
#include "meldungen.h"
#include "serial/geraete_liste.h"
#include "serial/serial_port.h"
#include "speicher_befehle.h"
#include "settings/geraete_zuordnung.h"
#include "settings/vorlieben.h"
#include "funk/funkmodell.h"
#include "steuerport/fenster_geraet.h"
#include "katport/katport.h"
#include "steuerport/steuerport.h"
#include "steuerport/steuerport_bedienung.h"
#include "steuerport/win32/steuerport_dialog.h"
#include "steuerport/win32/win32_ereignisquelle.h"
#include "tform1.h"

namespace {

// The Start-menu entry's option --benutzerordner: the settings live in the
// user's own folder, %APPDATA%\vfo, made on the first start, rather than in
// the program's folder, where a user may not write. Without it the current
// folder holds them, as always.
void benutzerordnerBetreten() {
  wchar_t pfad[MAX_PATH];
  if (SHGetFolderPathW(nullptr, CSIDL_APPDATA | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT,
                       pfad) != S_OK) {
    return;
  }
  const std::wstring ordner = std::wstring(pfad) + L"\\vfo";
  CreateDirectoryW(ordner.c_str(), nullptr);  // one that is there already is fine
  SetCurrentDirectoryW(ordner.c_str());
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instanz, HINSTANCE, PWSTR, int anzeigeart) {
  // The stored language, for the help as well; --language for this run.
  const Vorlieben vorlieben = vorliebenLesen();
  Aufruf aufruf;
  aufruf.sprache = gespeicherteSprache(vorlieben);
  if (const auto ende = kommandozeileAuswerten(aufruf)) return *ende;
  if (std::ranges::find(aufruf.eigene, kBenutzerordner) != aufruf.eigene.end()) {
    benutzerordnerBetreten();
  }

  // Buttons and the like; the tooltips.
  const INITCOMMONCONTROLSEX steuerelemente{sizeof(INITCOMMONCONTROLSEX),
                                            ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
  InitCommonControlsEx(&steuerelemente);

  // The ports the user put behind COM1..COM4 (ports.ini in %APPDATA%\vfo).
  if (const Meldung nichtGelesen = zuordnungAnwenden(); !nichtGelesen.leer()) {
    std::fputs((nichtGelesen.wortlaut() + '\n').c_str(), stderr);
  }
  // --com overrides them for this run.
  if (const auto abgelehnt = geraeteAnwenden(aufruf)) {
    antworten(*abgelehnt);
    return abgelehnt->code;
  }

  PortSenke port;
  TForm1 Form1(instanz, port);
  // An error ends start-up where it is raised; the window is shown all the same.
  Form1.befehl([&Form1] { Form1.FormCreate(); });
  // The port lamp; the line reports a lost or returned port from its own thread.
  PortBedienung portBedienung(port.leitung(), Form1.sitzung(), Form1,
                              [&Form1](std::function<void()> aufruf) { Form1.imFenster(std::move(aufruf)); });
  portBedienung.starten();

  // "E&xtras"
  Form1.anbieten(Befehl::kalibrieren, [&Form1] { taktKalibrieren(Form1.handle(), Form1.abstimmung()); });
  Form1.anbieten(Befehl::deutsch, [&Form1] { spracheWaehlen(Sprache::deutsch, [&Form1] { Form1.texteSetzen(); }); });
  Form1.anbieten(Befehl::englisch, [&Form1] { spracheWaehlen(Sprache::englisch, [&Form1] { Form1.texteSetzen(); }); });
  Form1.anbieten(Befehl::ueber, [&Form1] { ueberVfo(Form1.handle()); });
  // "S&peicher"
  speicherAnbieten(Form1, vorlieben.bandplan);

  // The control port starts after the first tuning message: --rigctld, else
  // the choice kept in vfo.conf.
  FensterGeraet geraet(Form1);
  Funkmodell modell(geraet);  // what every port for station software sees
  Win32Ereignisquelle ereignisse;
  Steuerport steuerport(modell, ereignisse);
  steuerportStarten(steuerport, aufruf.rigctld, vorlieben);
  // The CAT port, on the same radio as the control port.
  Katport katport(modell, ereignisse,
                  [&Form1](std::function<void()> aufruf) { Form1.imFenster(std::move(aufruf)); });
  katport.geraetStarten(aufruf.kat);
  katport.tcpStarten(aufruf.katTcp);
  Form1.anbieten(Befehl::steuerport, [&Form1, &steuerport] {
    SteuerportWahl wahl(steuerport, vorliebenLesen());
    if (steuerportDialog(Form1.handle(), wahl, steuerport)) wahl.uebernehmen(steuerport);
  });
  Form1.anbieten(Befehl::geraetZuordnen, [&Form1, &portBedienung] {
    std::array<std::string, kAnzahlPorts> pfade;
    for (int i = 0; i < kAnzahlPorts; ++i) pfade[static_cast<std::size_t>(i)] = geraetePfad(i);
    const auto wahl =
        geraeteWahl(Form1.handle(), geraeteErkennen(), pfade, Form1.sitzung().portIndex());
    if (wahl) portBedienung.geraetWaehlen(wahl->first, wahl->second);
  });
  Form1.zeigen(anzeigeart);

  MSG nachricht;
  while (GetMessageW(&nachricht, nullptr, 0, 0) > 0) {
    if (Form1.tasteVorab(nachricht)) continue;
    // Tab and the arrow keys between the controls, as in a dialog.
    if (IsDialogMessageW(Form1.handle(), &nachricht)) continue;
    TranslateMessage(&nachricht);
    DispatchMessageW(&nachricht);
  }
  return 0;
}
