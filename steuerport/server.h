// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <unordered_map>

#include "rigctl/rigctl_protokoll.h"
#include "steuerport/adresse.h"
#include "steuerport/ereignisquelle.h"
#include "steuerport/socket.h"
#include "steuerport/verbindung.h"
#include "texte/meldung.h"

// The control port for station software (Hamlib's rigctld protocol): the
// listening socket and a RigctlVerbindung for each client, run by the
// Ereignisquelle it is given. Beyond kVerbindungenMax clients a new one is
// closed at once. One rig: every client sees the same radio model.
class RigctlServer final : public Ereignisziel {
 public:
  static constexpr int kVerbindungenMax = 64;

  // Listens at ziel and answers with modell; geaendert runs when a client
  // comes or goes. nullptr with the reason in fehler. Listening on every
  // network says so in one line on standard error.
  static std::unique_ptr<RigctlServer> lauschen(const Lauschadresse& ziel, Funkmodell& modell,
                                                Ereignisquelle& quelle,
                                                std::function<void()> geaendert, Meldung& fehler);
  // Closes the port and every client.
  ~RigctlServer();
  RigctlServer(const RigctlServer&) = delete;
  RigctlServer& operator=(const RigctlServer&) = delete;

  int verbindungen() const { return static_cast<int>(verbindungen_.size()); }

  // Takes a connected socket as a client, as if it had come to the port
  // (the tests hand it sockets of their own making; netzEinrichten them).
  void annehmen(Socket s);

  void bereit(Socket s, bool lesbar, bool schreibbar) override;

 private:
  struct Eintrag {
    std::unique_ptr<RigctlVerbindung> verbindung;
    bool lesen;  // what the source watches for now
    bool schreiben;
    bool inArbeit;  // its event is being handled
  };

  RigctlServer(Socket lauscher, Funkmodell& modell, Ereignisquelle& quelle,
               std::function<void()> geaendert);
  void alleAnnehmen();
  // After an event of a client: closes it when it is done, else watches
  // what it now waits for.
  void nachsehen(Socket s, Eintrag& eintrag);

  Socket lauscher_;
  bool lauscherRuht_ = false;  // out of descriptors: no accepting until a client goes
  Funkmodell& modell_;
  Ereignisquelle& quelle_;
  std::function<void()> geaendert_;
  std::unordered_map<Socket, Eintrag> verbindungen_;
};

// The line on standard error for a port on every network.
Meldung ueberallWarnung(const Lauschadresse& ziel);
