// SPDX-License-Identifier: GPL-3.0-or-later
#include "funk/funkmodell.h"

#include <gtest/gtest.h>

#include "tests/gemeinsam/funk_aufbau.h"

namespace {

class FunkmodellTest : public ::testing::Test, protected FunkAufbau {};

// Split and transmit move the generator only together: B at transmit, back
// to the dial at receive, the dial's text untouched throughout.
TEST_F(FunkmodellTest, SplitTransmitPutsTheGeneratorOnBAndReceiveBringsItBack) {
  EXPECT_TRUE(modell.frequenzSetzen(Vfo::b, 14076000));
  EXPECT_TRUE(modell.sendenSetzen(true));   // no split: nothing
  EXPECT_TRUE(modell.sendenSetzen(false));
  EXPECT_TRUE(modell.splitSetzen(true, Vfo::b));  // no transmit: nothing
  EXPECT_TRUE(port.bytes.empty());

  EXPECT_TRUE(modell.sendenSetzen(true));
  EXPECT_EQ(port.bytes, nachricht(14076000));
  EXPECT_EQ(fenster.vfo, "VFO = 5.076.000 Hz");
  EXPECT_TRUE(modell.frequenzSetzen(Vfo::b, 14077000));  // B moves while transmitting
  EXPECT_TRUE(modell.sendenSetzen(false));
  EXPECT_EQ(port.bytes, nachrichten({14076000, 14077000, 14074000}));
  EXPECT_EQ(abstimmung.zustand().Frequenz, 14074000);
  EXPECT_EQ(fenster.meldungen, 0);
}

// The dial moved while split transmits: its message goes out as from the
// control port, and the generator goes back to B at once.
TEST_F(FunkmodellTest, DialMovedWhileSplitTransmitsReturnsToB) {
  ASSERT_TRUE(modell.frequenzSetzen(Vfo::b, 14076000));
  ASSERT_TRUE(modell.splitSetzen(true, Vfo::b));
  ASSERT_TRUE(modell.sendenSetzen(true));
  port.bytes.clear();
  EXPECT_TRUE(modell.frequenzSetzen(Vfo::a, 14070000));
  EXPECT_EQ(port.bytes, nachrichten({14070000, 14076000}));
  EXPECT_EQ(fenster.skala, "14.070.000 Hz");
  port.bytes.clear();
  EXPECT_TRUE(modell.splitSetzen(false, Vfo::a));  // split off while transmitting
  EXPECT_EQ(port.bytes, nachricht(14070000));
}

// A refused frequency changes nothing and sends nothing: beyond the limit,
// and a B that the range no longer holds when transmit comes.
TEST_F(FunkmodellTest, RefusedFrequenciesSendNothing) {
  EXPECT_FALSE(modell.frequenzSetzen(Vfo::a, 44000001));
  EXPECT_FALSE(modell.frequenzSetzen(Vfo::b, 8999999));
  EXPECT_TRUE(port.bytes.empty());
  EXPECT_EQ(modell.frequenz(Vfo::b), 14074000);  // B follows the dial until set

  ASSERT_TRUE(modell.frequenzSetzen(Vfo::b, 43000000));
  ASSERT_TRUE(modell.splitSetzen(true, Vfo::b));
  abstimmung.zfSchalten(false);  // now 0 .. 35 MHz
  port.bytes.clear();
  EXPECT_FALSE(modell.sendenSetzen(true));
  EXPECT_FALSE(modell.sendet());
  EXPECT_TRUE(port.bytes.empty());
  EXPECT_EQ(fenster.meldungen, 0);
}

// Receiving on B puts the dial on B's frequency; A keeps the old dial.
TEST_F(FunkmodellTest, ReceivingOnBMovesTheDial) {
  ASSERT_TRUE(modell.frequenzSetzen(Vfo::b, 21030000));
  ASSERT_TRUE(modell.splitSetzen(true, Vfo::b));
  EXPECT_TRUE(modell.empfangsVfoSetzen(Vfo::b));
  EXPECT_EQ(port.bytes, nachricht(21030000));
  EXPECT_EQ(abstimmung.zustand().Frequenz, 21030000);
  EXPECT_EQ(modell.frequenz(Vfo::a), 14074000);
  EXPECT_FALSE(modell.split());
  EXPECT_EQ(modell.sendeVfo(), Vfo::b);
  EXPECT_TRUE(modell.frequenzSetzen(Vfo::b, 21031000));  // B is the dial now
  EXPECT_EQ(abstimmung.zustand().Frequenz, 21031000);
}

TEST_F(FunkmodellTest, ChangesAreReported) {
  int aenderungen = 0;
  modell.beiAenderung([&] { ++aenderungen; });
  modell.modusSetzen("CW", 500);
  modell.modusSetzen("LSB", -1);
  EXPECT_EQ(modell.passband(), 500);
  EXPECT_FALSE(modell.frequenzSetzen(Vfo::a, 1));  // refused: no change
  EXPECT_TRUE(modell.frequenzSetzen(Vfo::a, 14000000));
  EXPECT_EQ(aenderungen, 3);
}

}  // namespace
