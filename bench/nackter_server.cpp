// SPDX-License-Identifier: GPL-3.0-or-later
#include "nackter_server.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "nachricht_schreiben.h"

namespace {

// Answers one client from a forked child process, while the parent only keeps its pid and ends it
// in the destructor.
[[noreturn]] void bedienen(int lauscher, int pty) {
  const int kunde = accept(lauscher, nullptr, nullptr);
  // Keeps TCP from holding back a short answer to join it with later data.
  const int an = 1;
  setsockopt(kunde, IPPROTO_TCP, TCP_NODELAY, &an, sizeof an);
  char puffer[4096];
  for (;;) {
    pollfd p{kunde, POLLIN, 0};
    poll(&p, 1, -1);
    const ssize_t n = read(kunde, puffer, sizeof puffer);
    // _exit leaves out the exit handlers and static destructors that the child inherited from the
    // parent by fork.
    if (n <= 0) _exit(0);
    // The bench sends one line and waits for its answer: a read holds
    // whole lines.
    for (ssize_t i = 0, anfang = 0; i < n; ++i) {
      if (puffer[i] != '\n') continue;
      const bool setzen = puffer[anfang] == 'F';
      anfang = i + 1;
      if (setzen) {
        nachrichtSchreiben(pty);
        [[maybe_unused]] const ssize_t w = send(kunde, "RPRT 0\n", 7, MSG_NOSIGNAL);
      } else {
        [[maybe_unused]] const ssize_t w = send(kunde, "0\n", 2, MSG_NOSIGNAL);
      }
    }
  }
}

}  // namespace

NackterServer::NackterServer() {
  pid_ = fork();
  // The child never returns from here, so it does not run on into the bench's code.
  if (pid_ == 0) bedienen(lauscher_.fd(), pty_.slave());
}

NackterServer::~NackterServer() {
  // waitpid after the signal collects the child, so that no zombie remains.
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}
