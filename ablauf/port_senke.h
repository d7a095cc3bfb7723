// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "ablauf/portanschluss.h"
#include "serial/sendeleitung.h"

// The program's port: the sender line of the serial layer.
class PortSenke final : public Portanschluss {
 public:
  void senden(const Abstimmnachricht& nachricht) override { leitung_.senden(nachricht); }
  void einrichten(int portIndex, std::int32_t baudrate) override {
    leitung_.einrichten(portIndex, baudrate);
  }

  Sendeleitung& leitung() { return leitung_; }

 private:
  Sendeleitung leitung_;
};
