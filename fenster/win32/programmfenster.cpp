// SPDX-License-Identifier: GPL-3.0-or-later
#include "programmfenster.h"

#include <cstdio>
#include <utility>

#include "ablauf/sprachwahl.h"
#include "fenster/geraete_wahl.h"
#include "generator/win32/generator_einstellung.h"
#include "geraete_wahl.h"
#include "kalibrierung/win32/takt_kalibrierung.h"
#include "kommandozeile.h"
#include "meldungen.h"
#include "serial/geraete_liste.h"
#include "settings/vorlieben.h"
#include "speicher_befehle.h"
#include "steuerport/steuerport_bedienung.h"
#include "steuerport/win32/steuerport_dialog.h"

// Connects the core's Programm to the TForm1 window: calls from other threads are passed to the
// window, menu entries get their handlers, and start-up messages are gathered and shown. The form
// must have been built by bauen and its menu made by anlaufen before anbieten runs, because ticks
// and enabling look the entries up among the menu's numbers. melden collects lines in bericht_
// until zeigen puts them in a box. The handlers keep references to the form and to parts of
// programm, so both must live as long as an entry can be chosen.
PortBedienung::ImFenster ProgrammfensterWin32::imFenster() {
  return [this](std::function<void()> aufruf) { form_->imFenster(std::move(aufruf)); };
}

void ProgrammfensterWin32::anbieten(Programm& programm) {
  TForm1& form = *form_;
  PortBedienung& portBedienung = programm.portBedienung();
  Steuerport& steuerport = programm.steuerport();
  // "E&xtras"
  form.hakenSetzen(Befehl::portSofort, portBedienung.sofort());
  // The state is asked of portBedienung at the click, not read from the tick: if sofort() is true,
  // an is false, the tick goes and sofortSchalten(false) follows.
  form.anbieten(Befehl::portSofort, [&form, &portBedienung] {
    const bool an = !portBedienung.sofort();
    form.hakenSetzen(Befehl::portSofort, an);
    portBedienung.sofortSchalten(an);
  });
  form.anbieten(Befehl::kalibrieren, [&form] { taktKalibrieren(form.handle(), form.abstimmung()); });
  form.anbieten(Befehl::generator, [&form] { generatorEinstellen(form.handle(), form.abstimmung()); });
  form.anbieten(Befehl::deutsch, [&form] { spracheWaehlen(Sprache::deutsch, [&form] { form.texteSetzen(); }); });
  form.anbieten(Befehl::englisch, [&form] { spracheWaehlen(Sprache::englisch, [&form] { form.texteSetzen(); }); });
  form.anbieten(Befehl::ueber, [&form] { ueberVfo(form.handle()); });
  form.anbieten(Befehl::steuerport, [&form, &steuerport] {
    // Built anew from the preferences at each opening; a dialog that returns false leaves the
    // control port as it was.
    SteuerportWahl wahl(steuerport, vorliebenLesen());
    if (steuerportDialog(form.handle(), wahl, steuerport)) wahl.uebernehmen(steuerport);
  });
  form.anbieten(Befehl::geraetZuordnen, [&form, &portBedienung] {
    GeraeteWahlModell modell = geraeteWahlFuer(portBedienung, form.sitzung().portIndex(), geraeteErkennen);
    geraeteWahl(form.handle(), modell);
  });
  // "S&peicher"
  speicherAnbieten(form, programm.vorlieben().bandplan);
}

void ProgrammfensterWin32::zeigen() {
  form_->zeigen(anzeigeart_);
  // The box gets the text as it stands now; later lines reach standard error only.
  if (!bericht_.empty()) nebenbeiMelden(bericht_);
}

void ProgrammfensterWin32::melden(const Meldung& zeile) {
  const std::string text = zeile.wortlaut();
  std::fputs((text + '\n').c_str(), stderr);
  // The line break goes between lines only: "a" and then "b" give "a\nb".
  bericht_ += bericht_.empty() ? text : '\n' + text;
}

// Without the leading :: the name would find this member again and call itself.
void ProgrammfensterWin32::antworten(const Bescheid& bescheid) { ::antworten(bescheid); }
