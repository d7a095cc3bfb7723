// SPDX-License-Identifier: GPL-3.0-or-later
#include <winsock2.h>  // before windows.h

#include "steuerport/win32/win32_ereignisquelle.h"

#include <algorithm>
#include <utility>

#include "steuerport/netz.h"

namespace {

constexpr wchar_t kKlasse[] = L"vfoSteuerport";
constexpr UINT kBereit = WM_APP + 1;  // wParam: the socket
constexpr UINT_PTR kNachInput = 1;     // the timer of the sockets put after input

bool enthaelt(const std::vector<Socket>& v, Socket s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

}  // namespace

Win32Ereignisquelle::Win32Ereignisquelle() {
  const HINSTANCE instanz = GetModuleHandleW(nullptr);
  WNDCLASSEXW klasse{};
  klasse.cbSize = sizeof klasse;
  klasse.lpfnWndProc = prozedur;
  klasse.hInstance = instanz;
  klasse.lpszClassName = kKlasse;
  RegisterClassExW(&klasse);  // a second source finds it registered
  fenster_ = CreateWindowExW(0, kKlasse, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instanz, this);
}

Win32Ereignisquelle::~Win32Ereignisquelle() { DestroyWindow(fenster_); }

LRESULT CALLBACK Win32Ereignisquelle::prozedur(HWND fenster, UINT nachricht, WPARAM w, LPARAM l) {
  if (nachricht == WM_NCCREATE) {
    SetWindowLongPtrW(fenster, GWLP_USERDATA,
                      reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams));
  }
  auto* quelle = reinterpret_cast<Win32Ereignisquelle*>(GetWindowLongPtrW(fenster, GWLP_USERDATA));
  if (nachricht == kBereit && quelle != nullptr) {
    quelle->nachsehen(static_cast<Socket>(w));
    return 0;
  }
  if (nachricht == WM_TIMER && quelle != nullptr) {
    KillTimer(fenster, kNachInput);
    // Each of them has let the input waiting then go first: now every one
    // has its turn, also when a command among them (a tuning that redraws)
    // made new input wait. Put back after it again, the first would be
    // served at every tick and the others never.
    for (const Socket s : std::exchange(quelle->nachInput_, {})) quelle->nachsehen(s, false);
    return 0;
  }
  return DefWindowProcW(fenster, nachricht, w, l);
}

void Win32Ereignisquelle::beobachten(Socket s, bool lesen, bool schreiben, Ereignisziel& ziel) {
  eintraege_[s] = {lesen, schreiben, &ziel};
  const long ereignisse = (lesen ? FD_READ | FD_ACCEPT | FD_CLOSE : 0) |
                          (schreiben ? FD_WRITE | FD_CLOSE : 0);
  WSAAsyncSelect(static_cast<SOCKET>(s), fenster_, ereignisse != 0 ? kBereit : 0, ereignisse);
  // Winsock reports a change, not a state: what is ready already is looked
  // at once as well.
  if (ereignisse != 0) PostMessageW(fenster_, kBereit, static_cast<WPARAM>(s), 0);
}

void Win32Ereignisquelle::vergessen(Socket s) {
  WSAAsyncSelect(static_cast<SOCKET>(s), fenster_, 0, 0);
  eintraege_.erase(s);
  std::erase(nachher_, s);
  std::erase(nachInput_, s);
}

// Every message is only a hint: what the socket is ready for is looked up.
// One for a socket forgotten since it was posted is dropped; one for a
// socket of the same number made since then costs a look.
void Win32Ereignisquelle::nachsehen(Socket s, bool eingabeZuerst) {
  const auto it = eintraege_.find(s);
  if (it == eintraege_.end()) return;
  // Its own report runs (a dialog's loop inside its command): the server
  // would drop this one, and Winsock would not tell again.
  if (enthaelt(inMeldung_, s)) {
    if (!enthaelt(nachher_, s)) nachher_.push_back(s);
    return;
  }
  // Windows hands out posted messages before keys and clicks, and a client
  // that keeps sending keeps one posted for its socket: with input waiting,
  // the socket's turn comes after it, on a timer, which comes after input.
  // The timer is set once for them all: set again, it would start anew.
  if (eingabeZuerst && HIWORD(GetQueueStatus(QS_INPUT)) != 0) {
    if (nachInput_.empty()) SetTimer(fenster_, kNachInput, USER_TIMER_MINIMUM, nullptr);
    if (!enthaelt(nachInput_, s)) nachInput_.push_back(s);
    return;
  }
  std::vector<Wartepunkt> punkt{{s, it->second.lesen, it->second.schreiben}};
  if (!netzWarten(punkt, 0) || (!punkt[0].lesbar && !punkt[0].schreibbar)) return;
  Ereignisziel& ziel = *it->second.ziel;
  inMeldung_.push_back(s);
  ziel.bereit(s, punkt[0].lesbar, punkt[0].schreibbar);
  inMeldung_.pop_back();
  if (std::erase(nachher_, s) > 0) PostMessageW(fenster_, kBereit, static_cast<WPARAM>(s), 0);
}
