// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include "tcp_kunde.h"
#include "vfo_lauf.h"

// The least a control port can do for F: a process of its own that waits in
// poll for one client, and for each line writes a tuning message to its pty
// (four bytes, then 'P', as the program does) before it answers "RPRT 0";
// any other line gets "0". No parsing, no tuning, no window: what remains is
// the machine's cost of the reads and writes that F needs.
class NackterServer {
 public:
  NackterServer();
  ~NackterServer();
  NackterServer(const NackterServer&) = delete;
  NackterServer& operator=(const NackterServer&) = delete;

  int port() const { return lauscher_.port(); }
  // Where the messages arrive.
  PtyPaar& pty() { return pty_; }

 private:
  PtyPaar pty_;
  Lauscher lauscher_;
  pid_t pid_ = -1;
};
