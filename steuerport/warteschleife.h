// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <vector>

#include "steuerport/ereignisquelle.h"

// An event loop of the control port's own: waits (poll, WSAPoll) for the
// sockets it watches and reports them ready, in the thread that calls
// einmal. For a thread that serves the control port alone, and for the tests.
class Warteschleife final : public Ereignisquelle {
 public:
  void beobachten(Socket s, bool lesen, bool schreiben, Ereignisziel& ziel) override;
  void vergessen(Socket s) override;

  // Waits up to frist for watched sockets to become ready and reports each;
  // returns how many it reported.
  int einmal(std::chrono::milliseconds frist);

 private:
  struct Eintrag {
    Socket socket;
    bool lesen;
    bool schreiben;
    Ereignisziel* ziel;
  };
  Eintrag* finden(Socket s);

  std::vector<Eintrag> eintraege_;
};
