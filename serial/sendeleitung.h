// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "serial/serial_port.h"

// One tuning message on the line: four word bytes and the command byte, ten
// bit times each with start and stop bit.
inline constexpr std::size_t kNachrichtLaenge = 5;
inline constexpr int kBitsJeNachricht = 10 * static_cast<int>(kNachrichtLaenge);
using Nachricht = std::array<std::uint8_t, kNachrichtLaenge>;

// The port as the running program uses it. It owns the port's handle and
// line settings, takes each tuning message whole and puts it on the line in
// one write, never cut and never mixed with another.
//
// No write waits for the line. A message that finds the line free goes out
// at once from the caller. One that comes
// while the line still carries the one before (counted from the speed, since
// a pseudo-terminal cannot tell) or while the port takes no bytes waits in a
// single place, where a newer message replaces it, and a thread of the
// sender's own puts it on the line when the line is free: the generator ends
// on the newest frequency within two message times. A port that stops
// answering is closed and opened again, with the same set-up, once its
// device is back; the last message then goes out at once. So is a device
// put behind the port by geraetZuordnen that is not there when the port is
// set up: it is awaited as if it had been pulled out. While the port is
// open and nothing waits, that thread sleeps (on Windows, which has no
// hang-up to wait for, it asks the port four times a second).
//
// The logic is one for every platform (sendeleitung.cpp); the writes and
// the thread's wait are the platform's (kanal.h).
class Sendeleitung {
 public:
  Sendeleitung();
  ~Sendeleitung();
  Sendeleitung(const Sendeleitung&) = delete;
  Sendeleitung& operator=(const Sendeleitung&) = delete;

  // Opens and sets up the port as portEinrichten does; a port this line had
  // open is closed first.
  void einrichten(int portIndex, std::int32_t baudrate);

  void senden(const Nachricht& nachricht);

  struct Zustand {
    int portIndex = -1;
    std::string pfad;
    PortGrund grund = PortGrund::keinerGewaehlt;
  };
  Zustand zustand() const;

  // Runs on the sender's thread whenever the port is lost or back. Setting
  // another one (or none) waits until a running call has returned.
  void beiAenderung(std::function<void()> rueckruf);

 private:
  struct Innen;
  std::unique_ptr<Innen> innen_;
};
