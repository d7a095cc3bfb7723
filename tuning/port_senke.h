#pragma once

#include <cstddef>
#include <cstdint>

#include "tuning/bedienfeld.h"
#include "tuning/vfo_zustand.h"

// The program's byte sink: the COM port in the state, with the count of each
// write kept in BytesGeschrieben.
class PortSenke final : public Bytesenke {
 public:
  explicit PortSenke(VfoZustand& zustand) : z_(zustand) {}
  void schreiben(const std::uint8_t* daten, std::size_t anzahl) override;

 private:
  VfoZustand& z_;
};
