// SPDX-License-Identifier: GPL-3.0-or-later
#include "ablauf/port_senke.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "pty.h"
#include "serial/serial_port.h"
#include "tests/gemeinsam/beispiel.h"
#include "tuning/abstimmung.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

class PortSenkeTest : public ::testing::Test {
 protected:
  PortSenkeTest() {
    z.Endfrequenz = 35000000;
    z.Taktfrequenz = 100000000;
    z.Zwischenfrequenz = 9000000;
  }
  // No port chosen closes the one the line had open.
  ~PortSenkeTest() override { senke.einrichten(-1, 9600); }

  PtyPorts ptys;
  StillesFenster fenster;
  PortSenke senke;
  Abstimmung abstimmung{fenster, senke};
  VfoZustand& z = abstimmung.zustand();
};

struct Ausgabe {
  bool zfHaken;
  bool zfAddieren;
  std::int32_t skala;
  Bytes aufDemDraht;
};

// Each message comes after the line has carried the one before; faster ones
// are the sender's own tests.
TEST_F(PortSenkeTest, TuningMessagesReachTheLineInOrderAndUnchanged) {
  senke.einrichten(1, 9600);
  ASSERT_EQ(senke.leitung().zustand().grund, PortGrund::offen);

  const Ausgabe ausgaben[] = {
      {true, false, 14000000, {0xCD, 0xCC, 0xCC, 0x0C, 0x50}},
      {true, true, 1800000, {0x54, 0xE3, 0xA5, 0x1B, 0x50}},
      // 0x0A would become CR LF on a line with output processing.
      {false, false, 14000000, {0x3D, 0x0A, 0xD7, 0x23, 0x50}},
      {false, false, 35000001, {}},  // over the limit: nothing
      {false, false, 35000000, {0x9A, 0x99, 0x99, 0x59, 0x50}},
  };
  Bytes erwartet;
  for (const Ausgabe& a : ausgaben) {
    if (a.zfHaken != abstimmung.zfEin()) {
      // The switch sends the dial's message, 0 Hz, at once.
      abstimmung.zfSchalten(a.zfHaken);
      erwartet.insert(erwartet.end(), {0x00, 0x00, 0x00, 0x00, 0x50});
      std::this_thread::sleep_for(std::chrono::milliseconds(6));
    }
    z.ZfAddieren = a.zfAddieren;
    abstimmung.frequenzausgabe(a.skala);
    erwartet.insert(erwartet.end(), a.aufDemDraht.begin(), a.aufDemDraht.end());
    std::this_thread::sleep_for(std::chrono::milliseconds(6));  // 5.2 ms at 9600 bit/s
  }

  EXPECT_EQ(ptys[1].lesen(erwartet.size()), erwartet);
  EXPECT_TRUE(ptys[1].nichtsAngekommen());
}

TEST_F(PortSenkeTest, MessagesBeforeThePortIsOpenGoNowhere) {
  abstimmung.frequenzausgabe(14000000);
  EXPECT_EQ(senke.leitung().zustand().grund, PortGrund::keinerGewaehlt);
  for (const Pty& pty : ptys) EXPECT_TRUE(pty.nichtsAngekommen());
}

}  // namespace
