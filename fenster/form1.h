// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

#include "ablauf/portanschluss.h"
#include "ablauf/sitzung.h"
#include "fenster/beschreibung.h"
#include "tuning/bedienfeld.h"

// The main window's handlers, whatever window shows it: the command of each
// control and menu entry of the description runs here, on the session. A
// window passes its triggers on through ausfuehren inside its error
// boundary; an error a handler raises reaches it there.
class Form1 {
 public:
  Form1(Bedienfeld& fenster, Portanschluss& port) : fenster_(fenster), sitzung_(fenster, port) {}

  Sitzung& sitzung() { return sitzung_; }
  Abstimmung& abstimmung() { return sitzung_.abstimmung(); }

  // Runs the handler of befehl. index: the item of a radio group, the step
  // of a step menu entry, or for the check box whether it is checked now.
  // The Extras' commands open the window's dialogs and are not run here.
  void ausfuehren(Befehl befehl, int index = 0);

  void Button1Click() { abstimmung().hoch(); }
  void Button2Click() { abstimmung().runter(); }
  void Button3Click() { abstimmung().frequenzEingeben(); }
  // The quit command: save, then close; a failed save leaves the window open.
  void Button4Click();
  void Button5Click() { abstimmung().zfEingeben(); }
  void CheckBox1Click(bool angehakt) { abstimmung().zfSchalten(angehakt); }
  void RadioGroup1Click(int index) { abstimmung().schrittWaehlen(index); }
  void RadioGroup2Click(int index) { abstimmung().bandWaehlen(index); }
  void RadioGroup3Click(int index) { sitzung_.portWaehlen(index); }
  void RadioGroup4Click(int index) { sitzung_.geschwindigkeitWaehlen(index); }
  void SchrittweiteClick(int index) { abstimmung().schrittMenue(index); }  // N100kHz1Click ..
  // The wheel over the "Frequenz" group (fenster/skalenrad.h): `rasten`
  // notches by the place value under the pointer, or whole steps where
  // there is none.
  void RadDrehen(int rasten, std::optional<std::int32_t> stellenwert) {
    stellenwert ? abstimmung().verstimmen(rasten, *stellenwert) : abstimmung().schritte(rasten);
  }

 private:
  Bedienfeld& fenster_;
  Sitzung sitzung_;
};
