// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>

#include "ablauf/port_senke.h"
#include "fenster/qt/tform1.h"
#include "vfo_lauf.h"

// The program's port, noting when each message is handed to it: the time
// from an event to there is the program's own, the rest the writes'.
class ZeitSenke : public Portanschluss {
 public:
  explicit ZeitSenke(PortSenke& port) : port_(port) {}
  void senden(const Abstimmnachricht& nachricht) override;
  void einrichten(int portIndex, std::int32_t baudrate) override {
    port_.einrichten(portIndex, baudrate);
  }

  std::chrono::steady_clock::time_point ersteSchreibung;

 private:
  PortSenke& port_;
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
std::array<std::uint8_t, 5> erwarteteNachricht(TForm1& form);
