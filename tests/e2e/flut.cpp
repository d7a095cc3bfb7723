// SPDX-License-Identifier: GPL-3.0-or-later
#include "flut.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>

#include "tcp_kunde.h"

namespace {

// Floods a loopback port with repeated command lines and, beside that, times the answers a
// well-behaved client gets. Each flooding thread has its own socket and its own copy of the text,
// and shares with the others just a stop flag and a byte counter, both atomic. The timing function
// runs in the caller's thread over a separate connection, so it can be called while a flood object
// is alive.
int verbinden(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 && errno != EINPROGRESS) {
    close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

Flut::Flut(int port, std::string zeile, int kunden) {
  // Whole lines are repeated until the block holds at least 65536 bytes, so one send carries many
  // commands; a 3-byte line such as "f 1" without its newline (4 with it) fills it exactly.
  std::string block;
  while (block.size() < 64 * 1024) block += zeile + "\n";
  for (int i = 0; i < kunden; ++i) faeden_.emplace_back([this, port, block] { fluten(port, block); });
}

Flut::~Flut() {
  // Set before the joins, or they would wait forever.
  aus_ = true;
  for (auto& f : faeden_) f.join();
}

void Flut::fluten(int port, const std::string& block) {
  int fd = -1;
  std::size_t stelle = 0;
  while (!aus_) {
    if (fd < 0 && (fd = verbinden(port)) < 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      continue;
    }
    pollfd p{fd, POLLOUT, 0};
    // The 20 ms limit brings the loop back to aus_ even when the server stops reading and the
    // socket stays full.
    if (poll(&p, 1, 20) <= 0) continue;
    const ssize_t n = send(fd, block.data() + stelle, block.size() - stelle, MSG_NOSIGNAL);
    if (n > 0) {
      gesendet_ += n;
      // A partial send resumes mid-line: at 60000 of 65536 bytes, 5536 more lead back to 0.
      stelle = (stelle + static_cast<std::size_t>(n)) % block.size();
    } else if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINPROGRESS) {
      // Closed by the server: again, from the start of a line.
      close(fd);
      fd = -1;
      stelle = 0;
    }
  }
  if (fd >= 0) close(fd);
}

std::vector<double> abfragen(int port, int anzahl, std::chrono::milliseconds abstand,
                             std::chrono::milliseconds frist, int& richtig) {
  using Uhr = std::chrono::steady_clock;
  std::vector<double> wartezeiten;
  richtig = 0;
  TcpKunde kunde(port);
  for (int i = 0; i < anzahl; ++i) {
    std::this_thread::sleep_for(abstand);
    const auto anfang = Uhr::now();
    const bool gesendet = kunde.senden("f\n");
    const auto antwort = gesendet ? kunde.zeile(frist) : std::nullopt;
    const double ms = std::chrono::duration<double, std::milli>(Uhr::now() - anfang).count();
    const bool zahl = antwort && !antwort->empty() &&
                      std::all_of(antwort->begin(), antwort->end(),
                                  [](unsigned char c) { return std::isdigit(c) != 0; });
    if (!zahl) {
      // A failure adds an entry too, so the list is then one longer than richtig.
      wartezeiten.push_back(static_cast<double>(frist.count()));
      break;
    }
    ++richtig;
    wartezeiten.push_back(ms);
  }
  return wartezeiten;
}
