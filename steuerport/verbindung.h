// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <memory>

#include "steuerport/protokoll.h"
#include "steuerport/socket.h"

// One client of a port on its connected socket: splits what it sends into
// commands at the protocol's end character ("lines"), answers each complete
// one and writes the answer back.
// A line without its end is never run; a line longer than kZeileMax,
// or more than kUngelesenMax of answers the client has not read, close this
// connection and no other. A client that hangs up, or says goodbye (rigctld's q),
// reads no more but gets every answer still owed.
//
// It reads and writes the socket itself: the commands of one read cost one
// write of the socket. The server tells it when the socket is ready and
// watches what liest() and schreibt() say.
class Verbindung {
 public:
  static constexpr std::size_t kZeileMax = 4096;
  static constexpr std::size_t kUngelesenMax = 1 << 20;
  // What one turn reads at most, and so how many commands it runs (100 F
  // or 512 f): a client that floods the port waits for its next turn while
  // the others and the window have theirs.
  static constexpr std::size_t kLesenMax = 1024;

  // Takes the connected, non-blocking socket and closes it when destroyed.
  Verbindung(Socket socket, char ende, std::unique_ptr<Gespraech> gespraech);
  ~Verbindung();
  Verbindung(const Verbindung&) = delete;
  Verbindung& operator=(const Verbindung&) = delete;

  // One read, and the answers to the lines it completes: a client that keeps
  // sending leaves the window and the other clients their turn in between.
  void lesen();
  // Sends what the socket takes of the answers still owed.
  void weiterSchreiben();

  bool liest() const { return liest_; }
  bool schreibt() const { return !ausstehend_.empty(); }
  // Done: to be closed.
  bool zu() const { return zu_; }

 private:
  // Sends what the client can take now and keeps the rest; false when the
  // connection is to be closed.
  bool schreiben(std::string_view antwort);
  // Sends of text until the socket takes no more, and leaves the rest in
  // text: a source that reports a socket writable only once a send has found
  // it full (Winsock's FD_WRITE) then reports it again. False when the
  // connection is broken.
  bool abgeben(std::string_view& text);
  // Reads no more; closes once the answers still owed are out.
  void ausklingen();

  Socket socket_;
  char ende_;
  std::unique_ptr<Gespraech> gespraech_;
  std::string rest_;        // the start of a line whose end has not come yet
  std::string ausstehend_;  // answers the client has not taken yet
  bool liest_ = true;
  bool zu_ = false;
};
