// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "steuerport/adresse.h"
#include "steuerport/protokoll.h"
#include "texte/meldung.h"

class Ereignisquelle;
class Funkmodell;
class Server;

// A TCP port for station software while the program runs: started, moved to
// another address or stopped without a restart, and what it is doing now. A
// port that cannot listen gives one line on standard error and stays off;
// the program runs on.
class Steuerport {
 public:
  // The control port (rigctld).
  Steuerport(Funkmodell& modell, Ereignisquelle& quelle);
  // A port speaking protokoll; nichtVerfuegbar is its line on standard error
  // when it cannot listen (%1 where, %2 why).
  Steuerport(Protokoll protokoll, const Text& nichtVerfuegbar, Ereignisquelle& quelle);
  ~Steuerport();
  Steuerport(const Steuerport&) = delete;
  Steuerport& operator=(const Steuerport&) = delete;

  // Listens where wert (as --rigctld takes it) says, closing what listened
  // before and its clients; a port that already listens there goes on with
  // its clients. Returns whether it listens.
  bool starten(std::string_view wert);
  void anhalten();

  bool an() const { return an_; }
  bool lauscht() const { return server_ != nullptr; }
  // Where it listens, or was last asked to.
  const std::optional<Lauschadresse>& ziel() const { return ziel_; }
  // One line for the operator: listening where, how many clients, or why not.
  Meldung zustand() const;
  // The line that warns of every network (ueberallWarnung) while it listens
  // there; empty otherwise.
  Meldung warnung() const;

  // Runs whenever zustand() may have changed: started, stopped, a client
  // came or went. One at a time; an empty function ends it.
  void beiAenderung(std::function<void()> geaendert) { geaendert_ = std::move(geaendert); }

 private:
  void melden() const;

  Protokoll protokoll_;
  Text nichtVerfuegbar_;
  Ereignisquelle& quelle_;
  std::unique_ptr<Server> server_;
  std::optional<Lauschadresse> ziel_;
  bool an_ = false;  // asked to listen
  Meldung fehler_;   // why it does not, while an_
  std::string zielText_;
  std::function<void()> geaendert_;
};
