// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "serial/serial_port.h"
#include "steuerport/protokoll.h"

// The CAT port on a serial device, read and written: one end of a virtual
// pair (socat, com0com) or a real adapter, 8N1 without flow control. A thread
// of its own waits for the device's bytes and cuts them into commands at the
// protocol's end; the commands run in the window's thread (imFenster), one
// read's answers go back in one write. A device that is missing or goes
// away is awaited and opened again, as the generator's port is; a client's
// state begins anew with each open.
class KatLeitung {
 public:
  using ImFenster = std::function<void(std::function<void()>)>;
  static constexpr std::size_t kBefehlMax = 4096;      // longer: dropped
  static constexpr std::size_t kUngelesenMax = 1 << 16;  // answers the device did not take

  // Opens pfad at baudrate; geaendert runs in the window's thread when the
  // device comes or goes.
  KatLeitung(std::string pfad, std::int32_t baudrate, Protokoll protokoll, ImFenster imFenster,
             std::function<void()> geaendert);
  // Stops the thread and closes the device.
  ~KatLeitung();
  KatLeitung(const KatLeitung&) = delete;
  KatLeitung& operator=(const KatLeitung&) = delete;

  const std::string& pfad() const { return pfad_; }
  std::int32_t baudrate() const { return baudrate_; }
  // offen, or why not (erwartet while it is awaited).
  PortGrund grund() const;

 private:
  struct Innen;
  std::string pfad_;
  std::int32_t baudrate_;
  std::shared_ptr<Innen> innen_;
};
