// SPDX-License-Identifier: GPL-3.0-or-later
#include "fenster/form1.h"

// Maps each command to its handler, which works on the session or its tuning; commands without a
// case fall through to default and do nothing. Quitting saves the session before it closes the
// window.
void Form1::ausfuehren(Befehl befehl, int index) {
  switch (befehl) {
    case Befehl::hoch: Button1Click(); break;
    case Befehl::runter: Button2Click(); break;
    case Befehl::frequenzEingabe: Button3Click(); break;
    case Befehl::quitt: Button4Click(); break;
    case Befehl::zfEingabe: Button5Click(); break;
    // The check box state travels in index: 0 is unchecked, any other value checked.
    case Befehl::zfSchalter: CheckBox1Click(index != 0); break;
    case Befehl::schrittWahl: RadioGroup1Click(index); break;
    case Befehl::bandWahl: RadioGroup2Click(index); break;
    case Befehl::portWahl: RadioGroup3Click(index); break;
    case Befehl::geschwindigkeitWahl: RadioGroup4Click(index); break;
    case Befehl::schrittweite: SchrittweiteClick(index); break;
    case Befehl::speicherAbruf: speicher_.abrufen(static_cast<std::size_t>(index)); break;
    default: break;
  }
}

void Form1::Button4Click() {
  sitzung_.speichern();
  fenster_.schliessen();
}
