// SPDX-License-Identifier: GPL-3.0-or-later
#include "meldungen.h"

#include "befehle.h"
#include "fenster/ueber.h"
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

void ueberVfo(HWND fenster) {
  const UeberInhalt inhalt = ueberInhalt();
  std::string text = inhalt.kopf;
  for (const std::string& absatz : inhalt.absaetze) text += "\n\n" + absatz;
  const std::wstring breiterText = breit(text);
  const std::wstring titel = breit(inhalt.titel);
  MSGBOXPARAMSW box{};
  box.cbSize = sizeof box;
  box.hwndOwner = fenster;
  box.hInstance = GetModuleHandleW(nullptr);
  box.lpszText = breiterText.c_str();
  box.lpszCaption = titel.c_str();
  box.dwStyle = MB_OK | MB_USERICON;
  box.lpszIcon = MAKEINTRESOURCEW(IDI_QWIRP);
  MessageBoxIndirectW(&box);
}
