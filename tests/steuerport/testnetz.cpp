// SPDX-License-Identifier: GPL-3.0-or-later
#include "testnetz.h"

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "steuerport/netz.h"

namespace {

#ifdef _WIN32
using Roh = SOCKET;
using Laenge = int;
constexpr int kOhneSignal = 0;
constexpr int kSendeEnde = SD_SEND;
void zu(Roh s) { ::closesocket(s); }
int warten(Roh s, int ms) {
  WSAPOLLFD p{s, POLLRDNORM, 0};
  return ::WSAPoll(&p, 1, ms);
}
struct Winsock {
  Winsock() {
    WSADATA daten;
    ::WSAStartup(MAKEWORD(2, 2), &daten);
  }
};
void starten() { static const Winsock winsock; }
#else
using Roh = int;
using Laenge = socklen_t;
constexpr int kOhneSignal = MSG_NOSIGNAL;
constexpr int kSendeEnde = SHUT_WR;
void zu(Roh s) { ::close(s); }
int warten(Roh s, int ms) {
  pollfd p{s, POLLIN, 0};
  return ::poll(&p, 1, ms);
}
void starten() {}
#endif

Roh roh(Socket s) { return static_cast<Roh>(s); }

sockaddr_in schleife(int port) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<std::uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return a;
}

int pufferSetzen(Roh s, int option, int groesse) {
  return ::setsockopt(s, SOL_SOCKET, option, reinterpret_cast<const char*>(&groesse),
                      sizeof groesse);
}

// A socket listening on 127.0.0.1; port receives its port.
Roh lauschen(int& port) {
  starten();
  const Roh s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a = schleife(0);
  Laenge laenge = sizeof a;
  if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(s, 8) != 0 ||
      ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &laenge) != 0) {
    zu(s);
    throw std::runtime_error("no port to listen on");
  }
  port = ntohs(a.sin_port);
  return s;
}

}  // namespace

TestSocket::~TestSocket() {
  if (gueltig()) zu(roh(s_));
}

TestSocket& TestSocket::operator=(TestSocket&& anderer) noexcept {
  if (this != &anderer) {
    if (gueltig()) zu(roh(s_));
    s_ = anderer.loslassen();
  }
  return *this;
}

Socket TestSocket::loslassen() {
  const Socket s = s_;
  s_ = kKeinSocket;
  return s;
}

bool TestSocket::senden(std::string_view text) const {
  while (!text.empty()) {
    const int n =
        static_cast<int>(::send(roh(s_), text.data(), static_cast<int>(text.size()), kOhneSignal));
    if (n <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

std::string TestSocket::jetzt() const {
  std::string text;
  char puffer[65536];
  while (warten(roh(s_), 0) > 0) {
    const int n = static_cast<int>(::recv(roh(s_), puffer, sizeof puffer, 0));
    if (n <= 0) break;
    text.append(puffer, static_cast<std::size_t>(n));
  }
  return text;
}

std::string TestSocket::bisEnde(std::chrono::milliseconds frist, bool* ende) const {
  const auto schluss = std::chrono::steady_clock::now() + frist;
  std::string text;
  char puffer[65536];
  if (ende != nullptr) *ende = false;
  for (;;) {
    const auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(
        schluss - std::chrono::steady_clock::now());
    // With the time up, what has already come is still taken.
    if (warten(roh(s_), std::max(0, static_cast<int>(rest.count()))) <= 0) return text;
    const int n = static_cast<int>(::recv(roh(s_), puffer, sizeof puffer, 0));
    if (n <= 0) {
      if (ende != nullptr) *ende = true;
      return text;
    }
    text.append(puffer, static_cast<std::size_t>(n));
  }
}

bool TestSocket::geschlossen(std::chrono::milliseconds frist) const {
  bool ende = false;
  bisEnde(frist, &ende);
  return ende;
}

void TestSocket::sendenBeenden() const { ::shutdown(roh(s_), kSendeEnde); }

TestSocket verbinden(int port, const std::string& adresse) {
  starten();
  sockaddr_storage ziel{};
  Laenge laenge = 0;
  if (adresse.find(':') != std::string::npos) {
    auto* a6 = reinterpret_cast<sockaddr_in6*>(&ziel);
    a6->sin6_family = AF_INET6;
    a6->sin6_port = htons(static_cast<std::uint16_t>(port));
    ::inet_pton(AF_INET6, adresse.c_str(), &a6->sin6_addr);
    laenge = sizeof *a6;
  } else {
    auto* a4 = reinterpret_cast<sockaddr_in*>(&ziel);
    a4->sin_family = AF_INET;
    a4->sin_port = htons(static_cast<std::uint16_t>(port));
    ::inet_pton(AF_INET, adresse.c_str(), &a4->sin_addr);
    laenge = sizeof *a4;
  }
  const Roh s = ::socket(ziel.ss_family, SOCK_STREAM, 0);
  if (::connect(s, reinterpret_cast<sockaddr*>(&ziel), laenge) != 0) {
    zu(s);
    return TestSocket();
  }
  const int an = 1;
  ::setsockopt(s, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&an), sizeof an);
  return TestSocket(static_cast<Socket>(s));
}

Verbindungspaar verbindungspaar(int puffer) {
  int port = 0;
  const TestSocket lauscher(static_cast<Socket>(lauschen(port)));
  const Roh kunde = ::socket(AF_INET, SOCK_STREAM, 0);
  // Before connecting, so that the window the client offers is small too.
  if (puffer > 0) pufferSetzen(kunde, SO_RCVBUF, puffer);
  const sockaddr_in a = schleife(port);
  if (::connect(kunde, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0) {
    zu(kunde);
    throw std::runtime_error("no connection over loopback");
  }
  const Roh server = ::accept(roh(lauscher.socket()), nullptr, nullptr);
  if (puffer > 0) pufferSetzen(server, SO_SNDBUF, puffer);
  netzEinrichten(static_cast<Socket>(server));
  return {TestSocket(static_cast<Socket>(kunde)), static_cast<Socket>(server)};
}

TestLauscher::TestLauscher() { s_ = TestSocket(static_cast<Socket>(lauschen(port_))); }

int freierPort() { return TestLauscher().port(); }

bool bedienen(Warteschleife& schleife, const std::function<bool()>& bis,
              std::chrono::milliseconds frist) {
  const auto schluss = std::chrono::steady_clock::now() + frist;
  while (!bis()) {
    if (std::chrono::steady_clock::now() >= schluss) return false;
    schleife.einmal(std::chrono::milliseconds(10));
  }
  return true;
}
