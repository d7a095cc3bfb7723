// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "serial/serial_port.h"

// The sender's primitives on one platform: the open port, written without
// waiting, and the one place where the sender's thread waits. The sender's
// logic (serial/sendeleitung.cpp) is the same on every platform, and so is
// opening the port (serial/port_einrichten.cpp); each platform folder
// implements the rest of this class (posix/kanal.cpp, win32/kanal.cpp).
//
// Every call but wecken is made with the sender's lock held; warten lets it
// go while it waits.
class Kanal {
 public:
  using Dauer = std::chrono::steady_clock::duration;

  Kanal();
  ~Kanal();  // leaves the port open, as the process end releases it
  Kanal(const Kanal&) = delete;
  Kanal& operator=(const Kanal&) = delete;

  // Makes what the thread's wait needs, the first time: false when that
  // fails, and the sender then has no thread.
  bool bereit();
  bool offen() const;

  // Opens and sets up the port as portEinrichten does; a port open before
  // is closed first.
  PortGrund einrichten(int portIndex, std::int32_t baudrate);
  // Opens the device by its name again with the same set-up: true when it is
  // open.
  bool wiederOeffnen(const std::string& pfad, std::int32_t baudrate);
  void schliessen();

  // Puts bytes on the port without waiting for it and returns how many it
  // has taken. Fewer when it takes no more now: the thread waits for room
  // (warten with schreibbar) and then calls again with the bytes not taken.
  // weg: the port is lost.
  std::size_t schreiben(const std::uint8_t* daten, std::size_t anzahl, bool& weg);

  // The thread's wait, with the lock let go: until wecken, the port takes
  // bytes again (schreibbar), frist has passed (none: no time limit), or the
  // port is found gone. True when it is gone.
  bool warten(std::unique_lock<std::mutex>& sperre, bool schreibbar, std::optional<Dauer> frist);
  // Ends a wait, from any thread.
  void wecken();

 private:
  struct Innen;
  std::unique_ptr<Innen> innen_;
  // The port and its line settings, which the platform keeps in Innen.
  PortHandleTyp& handle();
  PortDcbTyp& dcb();
};
