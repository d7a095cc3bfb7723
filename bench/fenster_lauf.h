// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>

#include "tuning/bedienfeld.h"
#include "tuning/port_senke.h"
#include "ui/tform1.h"
#include "vfo_lauf.h"

// The program's port, noting when each message's first write begins: the
// time from an event to there is the program's own, the rest the writes'.
class ZeitSenke : public Bytesenke {
 public:
  explicit ZeitSenke(Bytesenke& port) : port_(port) {}
  void schreiben(const std::uint8_t* daten, std::size_t anzahl) override;

  std::chrono::steady_clock::time_point ersteSchreibung;

 private:
  Bytesenke& port_;
};

// The real window (offscreen) after the real start-up, in a folder without
// vfo.cfg (built-in defaults: COM2 at 9600 bit/s) with COM2 a pty; the first
// tuning message of start-up is already read. Needs the application object.
struct FensterLauf {
  FensterLauf();

  TempOrdner ordner;
  PtyPaar com2;
  PortSenke port;
  ZeitSenke zeit;
  TForm1 form;
};

// The message the current dial frequency must produce.
std::array<std::uint8_t, 5> erwarteteNachricht(const TForm1& form);
