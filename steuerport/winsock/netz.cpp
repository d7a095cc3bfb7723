// SPDX-License-Identifier: GPL-3.0-or-later
// The control port's sockets on Winsock 2.
#include "steuerport/netz_system.h"

namespace {

SOCKET handle(Socket s) { return static_cast<SOCKET>(s); }

bool spaeter(int fehler) {
  return fehler == WSAEWOULDBLOCK || fehler == WSAEINTR || fehler == WSAEINPROGRESS;
}

void nichtBlockierend(SOCKET s) {
  u_long an = 1;
  ::ioctlsocket(s, FIONBIO, &an);
}

}  // namespace

namespace netzSystem {

int fehler() { return ::WSAGetLastError(); }

// Winsock is started once, before the first socket, and stays so.
bool bereit() {
  static const bool ok = [] {
    WSADATA daten;
    return ::WSAStartup(MAKEWORD(2, 2), &daten) == 0;
  }();
  return ok;
}

Socket neu(int familie) {
  // Not inherited by the programs this one starts.
  const SOCKET s = ::WSASocketW(familie, SOCK_STREAM, IPPROTO_TCP, nullptr, 0,
                                WSA_FLAG_OVERLAPPED | WSA_FLAG_NO_HANDLE_INHERIT);
  if (s == INVALID_SOCKET) return kKeinSocket;
  nichtBlockierend(s);
  return static_cast<Socket>(s);
}

void vorbereiten(Socket s, bool v6) {
  const BOOL an = TRUE;
  // No other program can take the port while this one listens on it.
  ::setsockopt(handle(s), SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char*>(&an),
               sizeof an);
  // :: is every IPv6 network, not IPv4 as well.
  if (v6) {
    const DWORD nurV6 = 1;
    ::setsockopt(handle(s), IPPROTO_IPV6, IPV6_V6ONLY, reinterpret_cast<const char*>(&nurV6),
                 sizeof nurV6);
  }
}

bool binden(Socket s, const sockaddr* adresse, int laenge) {
  return ::bind(handle(s), adresse, laenge) == 0;
}

bool lauschen(Socket s, int warteschlange) { return ::listen(handle(s), warteschlange) == 0; }

Socket annehmen(Socket lauscher) {
  const SOCKET s = ::accept(handle(lauscher), nullptr, nullptr);
  return s == INVALID_SOCKET ? kKeinSocket : static_cast<Socket>(s);
}

// An interface's number; Windows names no interface otherwise.
unsigned long zone(const std::string& text) {
  unsigned long nummer = 0;
  for (const char c : text) {
    if (c < '0' || c > '9' || nummer > 100000000) return 0;
    nummer = nummer * 10 + static_cast<unsigned long>(c - '0');
  }
  return nummer;
}

NetzGrund socketGrund(int fehler) {
  switch (fehler) {
    case WSAEPROTONOSUPPORT:
    case WSAEAFNOSUPPORT:
    case WSAEINVAL:
      return NetzGrund::protokollFehlt;
    case WSAEMFILE:
    case WSAENOBUFS:
      return NetzGrund::keineMittel;
    default:
      return NetzGrund::unbekannt;
  }
}

// As Qt read them: Windows gives WSAEINVAL for a socket that is bound already,
// WSAEACCES for a port another socket holds exclusively.
NetzGrund bindGrund(int fehler) {
  switch (fehler) {
    case WSAEADDRINUSE:
    case WSAEINVAL:
      return NetzGrund::adresseBelegt;
    case WSAEACCES:
      return NetzGrund::adresseGeschuetzt;
    case WSAEADDRNOTAVAIL:
      return NetzGrund::adresseNichtVerfuegbar;
    default:
      return NetzGrund::unbekannt;
  }
}

bool portBelauscht(int fehler) { return fehler == WSAEADDRINUSE; }

bool erschoepft(int fehler) { return fehler == WSAEMFILE || fehler == WSAENOBUFS; }

}  // namespace netzSystem

void netzEinrichten(Socket s) {
  nichtBlockierend(handle(s));
  const BOOL an = TRUE;
  ::setsockopt(handle(s), IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&an), sizeof an);
}

std::ptrdiff_t netzLesen(Socket s, char* puffer, std::size_t groesse) {
  const int n = ::recv(handle(s), puffer, static_cast<int>(groesse), 0);
  if (n != SOCKET_ERROR) return n;
  return spaeter(::WSAGetLastError()) ? -1 : 0;
}

std::optional<std::size_t> netzSenden(Socket s, std::string_view text) {
  const int n = ::send(handle(s), text.data(), static_cast<int>(text.size()), 0);
  if (n != SOCKET_ERROR) return static_cast<std::size_t>(n);
  if (spaeter(::WSAGetLastError())) return 0;
  return std::nullopt;
}

void netzSchliessen(Socket s) { ::closesocket(handle(s)); }

bool netzWarten(std::vector<Wartepunkt>& punkte, int millisekunden) {
  std::vector<WSAPOLLFD> p;
  p.reserve(punkte.size());
  for (const Wartepunkt& w : punkte) {
    const SHORT was =
        static_cast<SHORT>((w.lesen ? POLLRDNORM : 0) | (w.schreiben ? POLLWRNORM : 0));
    p.push_back({handle(w.socket), was, 0});
  }
  // WSAPoll with no sockets is an error; wait as it would.
  if (p.empty()) {
    ::Sleep(millisekunden < 0 ? INFINITE : static_cast<DWORD>(millisekunden));
    return true;
  }
  const int n = ::WSAPoll(p.data(), static_cast<ULONG>(p.size()), millisekunden);
  if (n == SOCKET_ERROR) return false;
  for (std::size_t i = 0; i < punkte.size(); ++i) {
    const SHORT r = p[i].revents;
    punkte[i].lesbar = punkte[i].lesen && (r & (POLLRDNORM | POLLHUP | POLLERR | POLLNVAL)) != 0;
    punkte[i].schreibbar =
        punkte[i].schreiben && (r & (POLLWRNORM | POLLHUP | POLLERR | POLLNVAL)) != 0;
  }
  return true;
}
