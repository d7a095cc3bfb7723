// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstring>

#include "serial/posix/posix_port.h"

namespace {

// A pty forces CS8 and clears PARENB whatever it is told, so the framing is
// checked here, on the settings themselves.
struct Fall {
  std::int32_t baudrate;
  speed_t speed;
};

constexpr Fall kFaelle[] = {
    {4800, B4800}, {9600, B9600}, {19200, B19200}, {38400, B38400}, {57600, B57600},
    {115200, B115200},  // the CAT port's speeds reach from 4800 to 115200
    {230400, B9600},    // not in the speed table
    {0, B9600},
};

termios gefuellt(unsigned char byte) {
  termios t;
  std::memset(&t, byte, sizeof t);
  return t;
}

TEST(LeitungEinstellen, Raw8N1WithoutFlowControlAtTheSpeedFromAnyStart) {
  for (const unsigned char start : {0x00, 0xFF}) {
    for (const Fall& f : kFaelle) {
      SCOPED_TRACE(testing::Message() << "start " << int{start} << ", " << f.baudrate);
      const termios t = leitungEinstellen(gefuellt(start), f.baudrate);
      EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
      EXPECT_EQ(t.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u);
      EXPECT_EQ(t.c_cflag & (CREAD | CLOCAL), static_cast<tcflag_t>(CREAD | CLOCAL));
      EXPECT_EQ(t.c_iflag & (IXON | IXOFF | IXANY | INPCK | ISTRIP | PARMRK |
                             BRKINT | IGNBRK | ICRNL | INLCR | IGNCR),
                0u);
      EXPECT_EQ(t.c_oflag & OPOST, 0u);
      EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ECHONL | ISIG | IEXTEN), 0u);
      EXPECT_EQ(t.c_cc[VMIN], 0);
      EXPECT_EQ(t.c_cc[VTIME], 0);
      EXPECT_EQ(::cfgetospeed(&t), f.speed);
      EXPECT_EQ(::cfgetispeed(&t), f.speed);
    }
  }
}

}  // namespace
