// SPDX-License-Identifier: GPL-3.0-or-later
#include "tcp_kunde.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace {

int verbinden(int port, const std::string& adresse) {
  sockaddr_storage ziel{};
  socklen_t laenge = 0;
  if (adresse.find(':') != std::string::npos) {
    auto* a6 = reinterpret_cast<sockaddr_in6*>(&ziel);
    a6->sin6_family = AF_INET6;
    a6->sin6_port = htons(static_cast<uint16_t>(port));
    inet_pton(AF_INET6, adresse.c_str(), &a6->sin6_addr);
    laenge = sizeof *a6;
  } else {
    auto* a4 = reinterpret_cast<sockaddr_in*>(&ziel);
    a4->sin_family = AF_INET;
    a4->sin_port = htons(static_cast<uint16_t>(port));
    inet_pton(AF_INET, adresse.c_str(), &a4->sin_addr);
    laenge = sizeof *a4;
  }
  const int fd = socket(ziel.ss_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) throw std::runtime_error("socket failed");
  if (connect(fd, reinterpret_cast<sockaddr*>(&ziel), laenge) != 0) {
    close(fd);
    return -1;
  }
  const int an = 1;
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &an, sizeof an);
  return fd;
}

// A listening socket's line in /proc/net/tcp{,6}: "sl local:PORT remote st ..."
// with the port in hex and the state 0A.
bool lauschtJetzt(int port) {
  for (const char* tabelle : {"/proc/net/tcp", "/proc/net/tcp6"}) {
    std::ifstream datei(tabelle);
    std::string zeile;
    std::getline(datei, zeile);  // the header
    while (std::getline(datei, zeile)) {
      char lokal[64], fern[64];
      unsigned zustand = 0;
      if (std::sscanf(zeile.c_str(), "%*s %63s %63s %x", lokal, fern, &zustand) != 3) continue;
      const char* doppelpunkt = std::strrchr(lokal, ':');
      if (zustand == 0x0A && doppelpunkt != nullptr &&
          std::strtol(doppelpunkt + 1, nullptr, 16) == port) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace

TcpKunde::TcpKunde(int port, std::chrono::milliseconds frist, const std::string& adresse) {
  const auto ende = std::chrono::steady_clock::now() + frist;
  while ((fd_ = verbinden(port, adresse)) < 0 && std::chrono::steady_clock::now() < ende) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

TcpKunde::~TcpKunde() {
  if (fd_ >= 0) close(fd_);
}

bool TcpKunde::senden(const std::string& text) {
  std::size_t gesendet = 0;
  while (gesendet < text.size()) {
    const ssize_t n = send(fd_, text.data() + gesendet, text.size() - gesendet, MSG_NOSIGNAL);
    if (n <= 0) return false;
    gesendet += static_cast<std::size_t>(n);
  }
  return true;
}

std::optional<std::string> TcpKunde::zeile(std::chrono::milliseconds frist) {
  const auto ende = std::chrono::steady_clock::now() + frist;
  for (;;) {
    const std::size_t nl = gelesen_.find('\n');
    if (nl != std::string::npos) {
      std::string z = gelesen_.substr(0, nl);
      gelesen_.erase(0, nl + 1);
      return z;
    }
    const auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(
        ende - std::chrono::steady_clock::now());
    if (rest.count() <= 0) return std::nullopt;
    pollfd p{fd_, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(rest.count())) <= 0) return std::nullopt;
    char puffer[4096];
    const ssize_t n = recv(fd_, puffer, sizeof puffer, 0);
    if (n <= 0) return std::nullopt;
    gelesen_.append(puffer, static_cast<std::size_t>(n));
  }
}

std::string TcpKunde::frage(const std::string& text, int antwortZeilen) {
  if (!senden(text + "\n")) return "(closed)";
  std::string antwort;
  for (int i = 0; i < antwortZeilen; ++i) {
    const auto z = zeile();
    if (!z) return antwort + "(no answer)";
    antwort += *z + "\n";
  }
  return antwort;
}

bool TcpKunde::geschlossen(std::chrono::milliseconds frist) {
  const auto ende = std::chrono::steady_clock::now() + frist;
  for (;;) {
    const auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(
        ende - std::chrono::steady_clock::now());
    if (rest.count() <= 0) return false;
    pollfd p{fd_, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(rest.count())) <= 0) return false;
    char puffer[4096];
    const ssize_t n = recv(fd_, puffer, sizeof puffer, 0);
    if (n == 0 || (n < 0 && errno == ECONNRESET)) return true;
    if (n < 0) return false;
  }
}

Lauscher::Lauscher() : fd_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t laenge = sizeof a;
  if (bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(fd_, 1) != 0 ||
      getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &laenge) != 0) {
    close(fd_);
    throw std::runtime_error("no port to listen on");
  }
  port_ = ntohs(a.sin_port);
}

Lauscher::~Lauscher() { close(fd_); }

int freierPort() { return Lauscher().port(); }

bool lauschtBinnen(int port, std::chrono::milliseconds frist) {
  const auto ende = std::chrono::steady_clock::now() + frist;
  while (!lauschtJetzt(port)) {
    if (std::chrono::steady_clock::now() >= ende) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}
