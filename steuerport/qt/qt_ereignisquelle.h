// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <unordered_map>

#include "steuerport/ereignisquelle.h"

// The control port in the window's event loop: a QSocketNotifier for
// reading and one for writing on each socket the server names, each passing
// its activation on. A remote command thus runs in the window's thread,
// between two events of the window.
class QtEreignisquelle final : public Ereignisquelle {
 public:
  QtEreignisquelle();
  ~QtEreignisquelle() override;

  void beobachten(Socket s, bool lesen, bool schreiben, Ereignisziel& ziel) override;
  void vergessen(Socket s) override;

 private:
  class Wache;
  void melden(Socket s, const Wache* wache, bool lesbar, bool schreibbar);

  // Parent of every Wache, also of those whose deleteLater is still to come
  // when the loop has ended.
  QObject wachen_;
  std::unordered_map<Socket, Wache*> nachSocket_;
};
