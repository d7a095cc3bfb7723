// SPDX-License-Identifier: GPL-3.0-or-later
// Listening and accepting, the same on every platform; the calls that differ
// come from netzSystem.
#include <cstring>

#include "steuerport/netz_system.h"

namespace {

// Connections the system completes before the server takes them; Qt's number.
constexpr int kWarteschlange = 50;

}  // namespace

Socket netzLauschen(const Lauschadresse& ziel, NetzGrund& grund) {
  const std::optional<IpAdresse> ip = ipAdresse(ziel.adresse);
  if (!ip || !netzSystem::bereit()) {
    grund = NetzGrund::unbekannt;
    return kKeinSocket;
  }
  sockaddr_in v4{};
  sockaddr_in6 v6{};
  if (ip->v6) {
    v6.sin6_family = AF_INET6;
    v6.sin6_port = htons(ziel.port);
    std::memcpy(&v6.sin6_addr, ip->bytes.data(), 16);
    v6.sin6_scope_id = netzSystem::zone(ip->zone);
  } else {
    v4.sin_family = AF_INET;
    v4.sin_port = htons(ziel.port);
    std::memcpy(&v4.sin_addr, ip->bytes.data(), 4);
  }
  const Socket s = netzSystem::neu(ip->v6 ? AF_INET6 : AF_INET);
  if (s == kKeinSocket) {
    grund = netzSystem::socketGrund(netzSystem::fehler());
    return kKeinSocket;
  }
  netzSystem::vorbereiten(s, ip->v6);
  const bool gebunden =
      ip->v6 ? netzSystem::binden(s, reinterpret_cast<const sockaddr*>(&v6), sizeof v6)
             : netzSystem::binden(s, reinterpret_cast<const sockaddr*>(&v4), sizeof v4);
  if (!gebunden) {
    grund = netzSystem::bindGrund(netzSystem::fehler());
    netzSchliessen(s);
    return kKeinSocket;
  }
  if (!netzSystem::lauschen(s, kWarteschlange)) {
    grund = netzSystem::portBelauscht(netzSystem::fehler()) ? NetzGrund::portBelauscht
                                                            : NetzGrund::unbekannt;
    netzSchliessen(s);
    return kKeinSocket;
  }
  return s;
}

Socket netzAnnehmen(Socket lauscher, bool& erschoepft) {
  erschoepft = false;
  const Socket s = netzSystem::annehmen(lauscher);
  if (s == kKeinSocket) {
    erschoepft = netzSystem::erschoepft(netzSystem::fehler());
    return kKeinSocket;
  }
  netzEinrichten(s);
  return s;
}
