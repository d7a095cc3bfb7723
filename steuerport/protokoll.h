// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "texte/text.h"

class Funkmodell;

// One client's side of a port's protocol: the answer to each of its
// commands, and what it keeps from one command to the next.
class Gespraech {
 public:
  virtual ~Gespraech() = default;
  // The answer to one command, given without the character that ends it.
  virtual std::string antwort(std::string_view befehl) = 0;
  // The client said goodbye: no further command of it is run.
  virtual bool beendet() const { return false; }
};

// What a port speaks: where a command ends, a fresh client's state, and how
// the port names itself when it listens on every network.
struct Protokoll {
  char ende = '\n';
  std::function<std::unique_ptr<Gespraech>()> gespraech;
  Text ueberall;  // %1: where it listens
};

inline constexpr Text kRigctlUeberall =
    VFO_TEXT("RigctlServer",
             "vfo: Steuerport %1 auf allen Netzen: jeder, der diesen Rechner erreicht, kann den "
             "VFO abstimmen (ohne Anmeldung)");

// Hamlib's rigctld protocol, a command per line.
Protokoll rigctlProtokoll(Funkmodell& modell);
// A Kenwood transceiver's CAT commands, each ended by ';'.
Protokoll katProtokoll(Funkmodell& modell);
