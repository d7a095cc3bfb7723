// SPDX-License-Identifier: GPL-3.0-or-later
// The control port's sockets on POSIX.
#include "steuerport/netz.h"

#include <fcntl.h>
#include <net/if.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// Connections the kernel completes before the server takes them; Qt's number.
constexpr int kWarteschlange = 50;

#ifdef MSG_NOSIGNAL
constexpr int kOhneSignal = MSG_NOSIGNAL;  // a client gone raises no SIGPIPE
#else
constexpr int kOhneSignal = 0;
#endif

int fd(Socket s) { return static_cast<int>(s); }

bool spaeter(int fehler) { return fehler == EAGAIN || fehler == EWOULDBLOCK || fehler == EINTR; }

void nichtBlockierend(int s) { ::fcntl(s, F_SETFL, ::fcntl(s, F_GETFL) | O_NONBLOCK); }

int neuerSocket(int familie) {
#if defined(SOCK_CLOEXEC) && defined(SOCK_NONBLOCK)
  return ::socket(familie, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
#else
  const int s = ::socket(familie, SOCK_STREAM, 0);
  if (s >= 0) {
    ::fcntl(s, F_SETFD, FD_CLOEXEC);
    nichtBlockierend(s);
  }
  return s;
#endif
}

// The zone of a link-local address: an interface's number or name.
unsigned zone(const std::string& text) {
  if (text.empty()) return 0;
  unsigned nummer = 0;
  for (const char c : text) {
    if (c < '0' || c > '9' || nummer > 100000000) return ::if_nametoindex(text.c_str());
    nummer = nummer * 10 + static_cast<unsigned>(c - '0');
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

}  // namespace

Socket netzLauschen(const Lauschadresse& ziel, NetzGrund& grund) {
  const std::optional<IpAdresse> ip = ipAdresse(ziel.adresse);
  if (!ip) {
    grund = NetzGrund::unbekannt;
    return kKeinSocket;
  }
  sockaddr_in v4{};
  sockaddr_in6 v6{};
  if (ip->v6) {
    v6.sin6_family = AF_INET6;
    v6.sin6_port = htons(ziel.port);
    std::memcpy(&v6.sin6_addr, ip->bytes.data(), 16);
    v6.sin6_scope_id = zone(ip->zone);
  } else {
    v4.sin_family = AF_INET;
    v4.sin_port = htons(ziel.port);
    std::memcpy(&v4.sin_addr, ip->bytes.data(), 4);
  }
  const int s = neuerSocket(ip->v6 ? AF_INET6 : AF_INET);
  if (s < 0) {
    grund = socketGrund(errno);
    return kKeinSocket;
  }
  const int an = 1;
  // A port whose last connections are still in TIME_WAIT can be taken again.
  ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &an, sizeof an);
  // :: is every IPv6 network, not IPv4 as well.
  if (ip->v6) ::setsockopt(s, IPPROTO_IPV6, IPV6_V6ONLY, &an, sizeof an);
  const int gebunden = ip->v6 ? ::bind(s, reinterpret_cast<const sockaddr*>(&v6), sizeof v6)
                              : ::bind(s, reinterpret_cast<const sockaddr*>(&v4), sizeof v4);
  if (gebunden != 0) {
    grund = bindGrund(errno);
    ::close(s);
    return kKeinSocket;
  }
  if (::listen(s, kWarteschlange) != 0) {
    grund = errno == EADDRINUSE ? NetzGrund::portBelauscht : NetzGrund::unbekannt;
    ::close(s);
    return kKeinSocket;
  }
  return s;
}

Socket netzAnnehmen(Socket lauscher, bool& erschoepft) {
  erschoepft = false;
#if defined(__linux__)
  const int s = ::accept4(fd(lauscher), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
#else
  const int s = ::accept(fd(lauscher), nullptr, nullptr);
  if (s >= 0) {
    ::fcntl(s, F_SETFD, FD_CLOEXEC);
    nichtBlockierend(s);
  }
#endif
  if (s < 0) {
    erschoepft = errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM;
    return kKeinSocket;
  }
  const int an = 1;
  ::setsockopt(s, IPPROTO_TCP, TCP_NODELAY, &an, sizeof an);
  return s;
}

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
