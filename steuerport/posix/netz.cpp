// SPDX-License-Identifier: GPL-3.0-or-later
// The control port's sockets on POSIX.
#include <fcntl.h>
#include <net/if.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "steuerport/netz_system.h"

namespace {

#ifdef MSG_NOSIGNAL
constexpr int kOhneSignal = MSG_NOSIGNAL;  // a client gone raises no SIGPIPE
#else
constexpr int kOhneSignal = 0;
#endif

int fd(Socket s) { return static_cast<int>(s); }

bool spaeter(int fehler) { return fehler == EAGAIN || fehler == EWOULDBLOCK || fehler == EINTR; }

void nichtBlockierend(int s) { ::fcntl(s, F_SETFL, ::fcntl(s, F_GETFL) | O_NONBLOCK); }

}  // namespace

namespace netzSystem {

int fehler() { return errno; }

bool bereit() { return true; }

Socket neu(int familie) {
#if defined(SOCK_CLOEXEC) && defined(SOCK_NONBLOCK)
  const int s = ::socket(familie, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
#else
  const int s = ::socket(familie, SOCK_STREAM, 0);
  if (s >= 0) {
    ::fcntl(s, F_SETFD, FD_CLOEXEC);
    nichtBlockierend(s);
  }
#endif
  return s < 0 ? kKeinSocket : s;
}

void vorbereiten(Socket s, bool v6) {
  const int an = 1;
  // A port whose last connections are still in TIME_WAIT can be taken again.
  ::setsockopt(fd(s), SOL_SOCKET, SO_REUSEADDR, &an, sizeof an);
  // :: is every IPv6 network, not IPv4 as well.
  if (v6) ::setsockopt(fd(s), IPPROTO_IPV6, IPV6_V6ONLY, &an, sizeof an);
}

bool binden(Socket s, const sockaddr* adresse, int laenge) {
  return ::bind(fd(s), adresse, static_cast<socklen_t>(laenge)) == 0;
}

bool lauschen(Socket s, int warteschlange) { return ::listen(fd(s), warteschlange) == 0; }

Socket annehmen(Socket lauscher) {
#if defined(__linux__)
  const int s = ::accept4(fd(lauscher), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
#else
  const int s = ::accept(fd(lauscher), nullptr, nullptr);
  if (s >= 0) ::fcntl(s, F_SETFD, FD_CLOEXEC);
#endif
  return s < 0 ? kKeinSocket : s;
}

unsigned long zone(const std::string& text) {
  if (text.empty()) return 0;
  unsigned long nummer = 0;
  for (const char c : text) {
    if (c < '0' || c > '9' || nummer > 100000000) return ::if_nametoindex(text.c_str());
    nummer = nummer * 10 + static_cast<unsigned long>(c - '0');
  }
  return nummer;
}

NetzGrund socketGrund(int fehler) {
  switch (fehler) {
    case EPROTONOSUPPORT:
    case EAFNOSUPPORT:
    case EINVAL:
      return NetzGrund::protokollFehlt;
    case ENFILE:
    case EMFILE:
    case ENOBUFS:
    case ENOMEM:
      return NetzGrund::keineMittel;
    default:
      return NetzGrund::unbekannt;
  }
}

NetzGrund bindGrund(int fehler) {
  switch (fehler) {
    case EADDRINUSE:
      return NetzGrund::adresseBelegt;
    case EACCES:
      return NetzGrund::adresseGeschuetzt;
    case EINVAL:
      return NetzGrund::nichtUnterstuetzt;
    case EADDRNOTAVAIL:
      return NetzGrund::adresseNichtVerfuegbar;
    default:
      return NetzGrund::unbekannt;
  }
}

bool portBelauscht(int fehler) { return fehler == EADDRINUSE; }

bool erschoepft(int fehler) {
  return fehler == EMFILE || fehler == ENFILE || fehler == ENOBUFS || fehler == ENOMEM;
}

}  // namespace netzSystem

void netzEinrichten(Socket s) {
  nichtBlockierend(fd(s));
  const int an = 1;
  ::setsockopt(fd(s), IPPROTO_TCP, TCP_NODELAY, &an, sizeof an);
}

std::ptrdiff_t netzLesen(Socket s, char* puffer, std::size_t groesse) {
  const ssize_t n = ::recv(fd(s), puffer, groesse, 0);
  if (n >= 0) return n;
  return spaeter(errno) ? -1 : 0;
}

std::optional<std::size_t> netzSenden(Socket s, std::string_view text) {
  const ssize_t n = ::send(fd(s), text.data(), text.size(), kOhneSignal);
  if (n >= 0) return static_cast<std::size_t>(n);
  if (spaeter(errno)) return 0;
  return std::nullopt;
}

void netzSchliessen(Socket s) { ::close(fd(s)); }

bool netzWarten(std::vector<Wartepunkt>& punkte, int millisekunden) {
  std::vector<pollfd> p;
  p.reserve(punkte.size());
  for (const Wartepunkt& w : punkte) {
    const short was = static_cast<short>((w.lesen ? POLLIN : 0) | (w.schreiben ? POLLOUT : 0));
    p.push_back({fd(w.socket), was, 0});
  }
  const int n = ::poll(p.data(), p.size(), millisekunden);
  if (n < 0) return errno == EINTR;
  for (std::size_t i = 0; i < punkte.size(); ++i) {
    const short r = p[i].revents;
    punkte[i].lesbar = punkte[i].lesen && (r & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) != 0;
    punkte[i].schreibbar =
        punkte[i].schreiben && (r & (POLLOUT | POLLHUP | POLLERR | POLLNVAL)) != 0;
  }
  return true;
}
