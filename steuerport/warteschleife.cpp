// SPDX-License-Identifier: GPL-3.0-or-later
#include "steuerport/warteschleife.h"

#include <algorithm>
#include <thread>

#include "steuerport/netz.h"

Warteschleife::Eintrag* Warteschleife::finden(Socket s) {
  const auto it = std::find_if(eintraege_.begin(), eintraege_.end(),
                               [s](const Eintrag& e) { return e.socket == s; });
  return it == eintraege_.end() ? nullptr : &*it;
}

void Warteschleife::beobachten(Socket s, bool lesen, bool schreiben, Ereignisziel& ziel) {
  if (Eintrag* e = finden(s)) {
    *e = {s, lesen, schreiben, &ziel};
  } else {
    eintraege_.push_back({s, lesen, schreiben, &ziel});
  }
}

void Warteschleife::vergessen(Socket s) {
  std::erase_if(eintraege_, [s](const Eintrag& e) { return e.socket == s; });
}

int Warteschleife::einmal(std::chrono::milliseconds frist) {
  std::vector<Wartepunkt> punkte;
  for (const Eintrag& e : eintraege_) {
    if (e.lesen || e.schreiben) punkte.push_back({e.socket, e.lesen, e.schreiben});
  }
  if (!netzWarten(punkte, static_cast<int>(frist.count()))) {
    std::this_thread::sleep_for(frist);  // as if nothing had come
    return 0;
  }
  int gemeldet = 0;
  for (const Wartepunkt& p : punkte) {
    // What an earlier report of this round changed counts: a socket
    // forgotten meanwhile is not reported, nor what is no longer watched.
    const Eintrag* e = finden(p.socket);
    if (e == nullptr) continue;
    const bool lesbar = p.lesbar && e->lesen;
    const bool schreibbar = p.schreibbar && e->schreiben;
    if (!lesbar && !schreibbar) continue;
    e->ziel->bereit(p.socket, lesbar, schreibbar);
    ++gemeldet;
  }
  return gemeldet;
}
