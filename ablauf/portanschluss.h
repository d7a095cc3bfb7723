// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "tuning/bedienfeld.h"

// The COM port as start-up and the tuning commands use it: opened and set up
// for a port and speed, then given the tuning messages.
class Portanschluss : public Bytesenke {
 public:
  // Opens and sets up port portIndex (0..3; any other index opens nothing)
  // at the speed; a port open before is closed first.
  virtual void einrichten(int portIndex, std::int32_t baudrate) = 0;

 protected:
  ~Portanschluss() = default;
};
