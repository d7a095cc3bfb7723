// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "serial/serial_port.h"

namespace {

struct Fall {
  int portIndex;
  std::int32_t baudrate;
  const char* titel;
};

constexpr Fall kFaelle[] = {
    {1, 9600, "VFO (QWIRP)    COM 2 /9600"},
    {3, 57600, "VFO (QWIRP)    COM 4 /57600"},
    {0, 19200, "VFO (QWIRP)    COM 1 /19200"},
    {-1, 9600, "VFO (QWIRP)    COM 0 /9600"},  // no port chosen
};

TEST(Fenstertitel, NamesPortDigitAndSpeed) {
  for (const Fall& f : kFaelle) {
    EXPECT_EQ(fenstertitel(f.portIndex, f.baudrate), f.titel)
        << "port index " << f.portIndex;
  }
}

}  // namespace
