// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <unordered_map>

#include "steuerport/adresse.h"
#include "steuerport/ereignisquelle.h"
#include "steuerport/protokoll.h"
#include "steuerport/socket.h"
#include "steuerport/verbindung.h"
#include "texte/meldung.h"

// A port for station software on TCP: the listening socket and a Verbindung
// for each client, speaking the Protokoll it is given, run by the
// Ereignisquelle it is given. Beyond kVerbindungenMax clients a new one is
// closed at once.
class Server final : public Ereignisziel {
 public:
  static constexpr int kVerbindungenMax = 64;

  // Listens at ziel and answers in protokoll; geaendert runs when a client
  // comes or goes. nullptr with the reason in fehler. Listening on every
  // network says so in one line on standard error.
  static std::unique_ptr<Server> lauschen(const Lauschadresse& ziel, Protokoll protokoll,
                                                Ereignisquelle& quelle,
                                                std::function<void()> geaendert, Meldung& fehler);
  // Closes the port and every client.
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  int verbindungen() const { return static_cast<int>(verbindungen_.size()); }

  // Takes a connected socket as a client, as if it had come to the port
  // (the tests hand it sockets of their own making; netzEinrichten them).
  void annehmen(Socket s);

  void bereit(Socket s, bool lesbar, bool schreibbar) override;

 private:
  struct Eintrag {
    std::unique_ptr<Verbindung> verbindung;
    bool lesen;  // what the source watches for now
    bool schreiben;
    bool inArbeit;  // its event is being handled
  };

  Server(Socket lauscher, Protokoll protokoll, Ereignisquelle& quelle,
               std::function<void()> geaendert);
  void alleAnnehmen();
  // After an event of a client: closes it when it is done, else watches
  // what it now waits for.
  void nachsehen(Socket s, Eintrag& eintrag);

  Socket lauscher_;
  bool lauscherRuht_ = false;  // out of descriptors: no accepting until a client goes
  Protokoll protokoll_;
  Ereignisquelle& quelle_;
  std::function<void()> geaendert_;
  std::unordered_map<Socket, Eintrag> verbindungen_;
};

// The line on standard error for a port on every network; the control
// port's unless the text of another is given.
Meldung ueberallWarnung(const Lauschadresse& ziel, const Text& text = kRigctlUeberall);
