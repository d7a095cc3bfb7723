// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "steuerport/socket.h"

// Who is told that a watched socket is ready.
class Ereignisziel {
 public:
  // s can be read (data, a connection waiting, or the end of the connection)
  // or written. Spurious reports do no harm: every socket is non-blocking.
  virtual void bereit(Socket s, bool lesbar, bool schreibbar) = 0;

 protected:
  ~Ereignisziel() = default;
};

// The event loop the control port runs in: it watches the sockets the
// server names and reports them ready, one at a time, in the thread that
// runs it. The window's loop under Qt (a QSocketNotifier per socket),
// Warteschleife for a thread of its own and the tests, the Win32 message loop
// later.
class Ereignisquelle {
 public:
  virtual ~Ereignisquelle() = default;

  // From now on tells ziel when s is ready for reading (lesen) or writing
  // (schreiben); a later call for s replaces what is watched.
  virtual void beobachten(Socket s, bool lesen, bool schreiben, Ereignisziel& ziel) = 0;
  // s is about to be closed: it is never reported again, not even a
  // readiness seen before this call.
  virtual void vergessen(Socket s) = 0;
};
