// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/programmfenster.h"

#include <cstdio>

#include "app/bandplan_wahl.h"
#include "app/port_bedienung.h"
#include "app/sprachwahl.h"
#include "app/steuerport_bedienung.h"

PortBedienung::ImFenster ProgrammfensterQt::imFenster() { return ::imFenster(*form_); }

void ProgrammfensterQt::anbieten(Programm& programm) {
  portBedienungAnbieten(*form_, programm.portBedienung());
  steuerportAnbieten(*form_, programm.steuerport());
  sprachwahlAnbieten(*form_);
  bandplanWahlAnbieten(*form_, programm.vorlieben().bandplan);
}

void ProgrammfensterQt::melden(const Meldung& zeile) {
  std::fputs((zeile.wortlaut() + '\n').c_str(), stderr);
}

void ProgrammfensterQt::antworten(const Bescheid& bescheid) {
  std::fputs(bescheid.text.c_str(), stderr);
}
