// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <unordered_map>
#include <vector>

#include "steuerport/ereignisquelle.h"

// The control port in the window's message loop: Winsock posts a message to
// a hidden window for each socket the server names (WSAAsyncSelect), and the
// window reports the socket ready after a look at what it is ready for now.
// A remote command thus runs in the window's thread, between two messages,
// also while a dialog, a menu or a message box runs a loop of its own.
class Win32Ereignisquelle final : public Ereignisquelle {
 public:
  Win32Ereignisquelle();
  ~Win32Ereignisquelle() override;
  Win32Ereignisquelle(const Win32Ereignisquelle&) = delete;
  Win32Ereignisquelle& operator=(const Win32Ereignisquelle&) = delete;

  void beobachten(Socket s, bool lesen, bool schreiben, Ereignisziel& ziel) override;
  void vergessen(Socket s) override;

 private:
  struct Eintrag {
    bool lesen;
    bool schreiben;
    Ereignisziel* ziel;
  };

  static LRESULT CALLBACK prozedur(HWND fenster, UINT nachricht, WPARAM w, LPARAM l);
  // eingabeZuerst: with keys or clicks waiting, s is looked at after them.
  void nachsehen(Socket s, bool eingabeZuerst = true);

  HWND fenster_ = nullptr;
  std::unordered_map<Socket, Eintrag> eintraege_;
  std::vector<Socket> inMeldung_;  // sockets whose report runs now
  std::vector<Socket> nachher_;    // came again meanwhile: looked at once it is back
  std::vector<Socket> nachInput_;  // looked at once the keys and clicks waiting are done
};
