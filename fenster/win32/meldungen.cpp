// SPDX-License-Identifier: GPL-3.0-or-later
#include "meldungen.h"

#include <thread>

#include "befehle.h"
#include "fenster/ueber.h"
#include "tuning/bedienfeld.h"
#include "tuning/fehler.h"
#include "unicode.h"

// Shows message boxes by widening the program's text with breit and handing it to MessageBoxW or,
// for a box with its own icon, MessageBoxIndirectW. The calling thread waits inside the box,
// except in nebenbeiMelden, which opens it on a separate thread. fragen leaves its two answers in
// thread-local strings, where the hook procedure knoepfeBenennen picks them up while the box comes
// up.
void ueberGrenzeMelden(HWND fenster) {
  MessageBoxW(fenster, breit(uebersetzt(kUeberGrenzeText)).c_str(),
              breit(uebersetzt(kUeberGrenzeTitel)).c_str(), MB_OK);
}

void fehlerAnzeigen(HWND fenster, const std::string& meldung) {
  MessageBoxW(fenster, breit(mitSchlusspunkt(meldung)).c_str(), breit(kFehlerTitel).c_str(),
              MB_OK | MB_ICONSTOP);
}

void nebenbeiMelden(const std::string& text) {
  // The closure owns a widened copy, because the detached thread can still be reading it after the
  // caller's string is gone.
  std::thread([text = breit(text)] {
    MessageBoxW(nullptr, text.c_str(), breit(kFehlerTitel).c_str(), MB_OK | MB_ICONWARNING);
  }).detach();
}

namespace {

// The answers of the next box, set by a hook on its creation: MessageBox
// itself names its buttons in the system's language.
thread_local std::wstring jaText, neinText;
thread_local HHOOK haken = nullptr;

LRESULT CALLBACK knoepfeBenennen(int code, WPARAM w, LPARAM l) {
  // At activation the buttons already exist, so their texts can be replaced; at HCBT_CREATEWND
  // they would not.
  if (code == HCBT_ACTIVATE) {
    const auto box = reinterpret_cast<HWND>(w);
    SetDlgItemTextW(box, IDYES, jaText.c_str());
    SetDlgItemTextW(box, IDNO, neinText.c_str());
  }
  return CallNextHookEx(haken, code, w, l);
}

}  // namespace

bool fragen(HWND fenster, const Text& titel, const Meldung& frage, const Text& ja, const Text& nein) {
  jaText = breit(uebersetzt(ja));
  neinText = breit(uebersetzt(nein));
  // The answers must be in place before this. A hook on the own thread needs no module handle.
  haken = SetWindowsHookExW(WH_CBT, knoepfeBenennen, nullptr, GetCurrentThreadId());
  const int antwort = MessageBoxW(fenster, breit(frage.wortlaut()).c_str(), breit(uebersetzt(titel)).c_str(),
                                  MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
  if (haken != nullptr) UnhookWindowsHookEx(haken);
  haken = nullptr;
  // A box that could not be shown returns 0 and so counts as the second answer.
  return antwort == IDYES;
}

void ueberVfo(HWND fenster) {
  const UeberInhalt inhalt = ueberInhalt();
  std::string text = inhalt.kopf;
  for (const std::string& absatz : inhalt.absaetze) text += "\n\n" + absatz;
  // Named variables, since box only points to the text and title until MessageBoxIndirectW
  // returns.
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
