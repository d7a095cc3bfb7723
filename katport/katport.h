// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "katport/kat_angabe.h"
#include "steuerport/steuerport.h"

class Funkmodell;
class KatLeitung;

// The CAT port while the program runs: on a serial device, on TCP, or on
// both, over the one radio model. Each part that cannot start says so in one
// line on standard error; the program runs on.
class Katport {
 public:
  using ImFenster = std::function<void(std::function<void()>)>;

  Katport(Funkmodell& modell, Ereignisquelle& quelle, ImFenster imFenster);
  ~Katport();
  Katport(const Katport&) = delete;
  Katport& operator=(const Katport&) = delete;

  // Opens the device (awaiting it while it is missing); nullopt closes it.
  void geraetStarten(const std::optional<KatGeraet>& geraet);
  // Listens where wert (as --cat-tcp takes it) says; nullopt stops it.
  void tcpStarten(const std::optional<std::string>& wert);

 private:
  Funkmodell& modell_;
  ImFenster imFenster_;
  Steuerport tcp_;
#ifndef _WIN32
  std::unique_ptr<KatLeitung> leitung_;  // vfo.exe has no serial CAT line yet
#endif
};
