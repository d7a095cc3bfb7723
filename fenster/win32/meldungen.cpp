// SPDX-License-Identifier: GPL-3.0-or-later
#include "meldungen.h"

#include "tuning/bedienfeld.h"
#include "tuning/fehler.h"
#include "unicode.h"

void ueberGrenzeMelden(HWND fenster) {
  MessageBoxW(fenster, breit(uebersetzt(kUeberGrenzeText)).c_str(),
              breit(uebersetzt(kUeberGrenzeTitel)).c_str(), MB_OK);
}

void fehlerAnzeigen(HWND fenster, const std::string& meldung) {
  MessageBoxW(fenster, breit(mitSchlusspunkt(meldung)).c_str(), breit(kFehlerTitel).c_str(),
              MB_OK | MB_ICONSTOP);
}
