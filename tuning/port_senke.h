// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>

#include "serial/sendeleitung.h"
#include "tuning/bedienfeld.h"
#include "tuning/vfo_zustand.h"

// The program's byte sink: the COM port in the state, sent through the
// sender line, with the count of each write kept in BytesGeschrieben.
class PortSenke final : public Bytesenke {
 public:
  explicit PortSenke(VfoZustand& zustand)
      : leitung_(zustand.PortHandle, zustand.PortDcb, zustand.BytesGeschrieben) {}
  void schreiben(const std::uint8_t* daten, std::size_t anzahl) override;

  Sendeleitung& leitung() { return leitung_; }

 private:
  Sendeleitung leitung_;
};
