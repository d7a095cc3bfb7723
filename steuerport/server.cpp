// SPDX-License-Identifier: GPL-3.0-or-later
#include "steuerport/server.h"

#include <cstdio>
#include <utility>

#include "steuerport/netz.h"

Meldung ueberallWarnung(const Lauschadresse& ziel, const Text& text) {
  return {text, {Meldung::woertlich(zielText(ziel))}};
}

std::unique_ptr<Server> Server::lauschen(const Lauschadresse& ziel, Protokoll protokoll,
                                                     Ereignisquelle& quelle,
                                                     std::function<void()> geaendert,
                                                     Meldung& fehler) {
  NetzGrund grund = NetzGrund::unbekannt;
  const Socket lauscher = netzLauschen(ziel, grund);
  if (lauscher == kKeinSocket) {
    fehler = grundMeldung(grund);
    return nullptr;
  }
  // The protocol has no log-in: say so when the whole network can reach it.
  if (ueberall(ziel)) {
    std::fputs((ueberallWarnung(ziel, protokoll.ueberall).wortlaut() + '\n').c_str(), stderr);
  }
  return std::unique_ptr<Server>(
      new Server(lauscher, std::move(protokoll), quelle, std::move(geaendert)));
}

Server::Server(Socket lauscher, Protokoll protokoll, Ereignisquelle& quelle,
               std::function<void()> geaendert)
    : lauscher_(lauscher),
      protokoll_(std::move(protokoll)),
      quelle_(quelle),
      geaendert_(std::move(geaendert)) {
  quelle_.beobachten(lauscher_, true, false, *this);
}

Server::~Server() {
  for (auto& [socket, eintrag] : verbindungen_) quelle_.vergessen(socket);
  verbindungen_.clear();
  quelle_.vergessen(lauscher_);
  netzSchliessen(lauscher_);
}

void Server::annehmen(Socket s) {
  if (verbindungen_.size() >= static_cast<std::size_t>(kVerbindungenMax)) {
    netzSchliessen(s);
    return;
  }
  verbindungen_.emplace(
      s, Eintrag{std::make_unique<Verbindung>(s, protokoll_.ende, protokoll_.gespraech()), true, false, false});
  quelle_.beobachten(s, true, false, *this);
  if (geaendert_) geaendert_();
}

void Server::alleAnnehmen() {
  for (;;) {
    bool erschoepft = false;
    const Socket s = netzAnnehmen(lauscher_, erschoepft);
    if (erschoepft) {
      // The waiting connection stays ready: rest until a client goes.
      lauscherRuht_ = true;
      quelle_.beobachten(lauscher_, false, false, *this);
    }
    if (s == kKeinSocket) return;
    annehmen(s);
  }
}

void Server::bereit(Socket s, bool lesbar, bool schreibbar) {
  if (s == lauscher_) {
    if (lesbar && !lauscherRuht_) alleAnnehmen();
    return;
  }
  const auto it = verbindungen_.find(s);
  // A report for a client whose command is running (a dialog's loop inside
  // it) waits: the socket is reported again once it is back.
  if (it == verbindungen_.end() || it->second.inArbeit) return;
  // Stays valid while the map grows or loses other clients meanwhile.
  Eintrag& eintrag = it->second;
  eintrag.inArbeit = true;
  if (schreibbar) eintrag.verbindung->weiterSchreiben();
  if (lesbar) eintrag.verbindung->lesen();
  eintrag.inArbeit = false;
  nachsehen(s, eintrag);
}

void Server::nachsehen(Socket s, Eintrag& eintrag) {
  if (eintrag.verbindung->zu()) {
    quelle_.vergessen(s);
    verbindungen_.erase(s);
    if (lauscherRuht_) {
      lauscherRuht_ = false;
      quelle_.beobachten(lauscher_, true, false, *this);
    }
    if (geaendert_) geaendert_();
    return;
  }
  const bool lesen = eintrag.verbindung->liest();
  const bool schreiben = eintrag.verbindung->schreibt();
  if (lesen == eintrag.lesen && schreiben == eintrag.schreiben) return;
  eintrag.lesen = lesen;
  eintrag.schreiben = schreiben;
  quelle_.beobachten(s, lesen, schreiben, *this);
}
