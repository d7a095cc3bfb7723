// SPDX-License-Identifier: GPL-3.0-or-later
#include "tuning/abstimmung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/gemeinsam/fenster_attrappe.h"
#include "tuning/abstimmwort.h"
#include "tuning/fehler.h"
#include "tuning/frequenztext.h"
#include "tuning/tabellen.h"

namespace {

class AbstimmungTest : public ::testing::Test {
 protected:
  AbstimmungTest() {
    z.Endfrequenz = 35000000;
    z.Taktfrequenz = 100000000;
    z.Zwischenfrequenz = 9000000;
    for (std::size_t b = 0; b < kBaender.size(); ++b) z.Bandfrequenz[b] = kBaender[b].vorgabe;
    z.ZfAddition = 15;
  }

  // The IF switch set beforehand, its output not counted.
  void zfVorher(bool an) {
    abstimmung.zfSchalten(an);
    port.bytes.clear();
    fenster.meldungen = 0;
  }

  FensterAttrappe fenster;
  PortAttrappe port;
  Abstimmung abstimmung{fenster, port};
  VfoZustand& z = abstimmung.zustand();
};

TEST_F(AbstimmungTest, OutputWritesWordThenCommandByteAndShowsVfo) {
  abstimmung.frequenzausgabe(14000000);
  EXPECT_EQ(port.bytes, (Bytes{0xCD, 0xCC, 0xCC, 0x0C, 0x50}));
  EXPECT_EQ(fenster.vfo, "VFO = 5.000.000 Hz");
}

TEST_F(AbstimmungTest, OverTheLimitShowsTheFrequencyAndSendsNothing) {
  zfVorher(false);
  abstimmung.frequenzausgabe(35000000);
  EXPECT_EQ(port.nachrichten(), 1);
  abstimmung.frequenzausgabe(35000001);
  EXPECT_EQ(port.nachrichten(), 1);
  EXPECT_EQ(fenster.meldungen, 1);
  EXPECT_EQ(fenster.vfo, "VFO = 35.000.001 Hz");
}

TEST_F(AbstimmungTest, ClockZeroRaisesAfterTheVfoTextAndSendsNothing) {
  z.Taktfrequenz = 0;
  EXPECT_THROW(abstimmung.frequenzausgabe(14000000), EGleitkommaDivision);
  EXPECT_EQ(fenster.vfo, "VFO = 5.000.000 Hz");
  EXPECT_TRUE(port.bytes.empty());
}

// A command's texts are in place when the over-limit message shows and when
// a clock of 0 ends it, whatever order the message and texts take otherwise.
TEST_F(AbstimmungTest, CommandsSetBothTextsBeforeTheMessageBoxOrTheError) {
  zfVorher(false);
  abstimmung.skalaSetzen(35000001);
  EXPECT_EQ(fenster.texteBeiMeldung, "35.000.001 Hz | VFO = 35.000.001 Hz");
  EXPECT_TRUE(port.bytes.empty());

  z.Taktfrequenz = 0;
  EXPECT_THROW(abstimmung.skalaSetzen(7000000), EGleitkommaDivision);
  EXPECT_EQ(fenster.skala, "7.000.000 Hz");
  EXPECT_EQ(fenster.vfo, "VFO = 7.000.000 Hz");
  EXPECT_TRUE(port.bytes.empty());
}

TEST_F(AbstimmungTest, UpAndDownStepAndWrap) {
  zfVorher(false);
  z.Frequenz = 50;
  z.Schrittweite = 100;
  abstimmung.runter();
  EXPECT_EQ(z.Frequenz, -50);
  EXPECT_EQ(fenster.skala, "-50 Hz");
  z.Frequenz = 2147483600;
  abstimmung.hoch();
  EXPECT_EQ(z.Frequenz, -2147483596);
  EXPECT_EQ(port.nachrichten(), 2);
}

TEST_F(AbstimmungTest, TurningByNotchesWrapsLikeUpAndDown) {
  struct Fall {
    std::int32_t von;
    std::int32_t rasten;
    std::int32_t hertz;
    std::int32_t nach;
    const char* skala;
  };
  const Fall faelle[] = {
      {10100000, 1, 1000, 10101000, "10.101.000 Hz"},
      {10100000, -3, 100000, 9800000, "9.800.000 Hz"},
      {10100000, 1, 100000000, 110100000, "110.100.000 Hz"},
      {2147483000, 1, 1000, -2147483296, "-2147.483.296 Hz"},
      {-2147483000, -1, 1000, 2147483296, "2147.483.296 Hz"},
      {0, 3, 1000000000, -1294967296, "-1294.967.296 Hz"},  // 3e9 modulo 2^32
      {5, 2, -2147483647 - 1, 5, "5 Hz"},
  };
  zfVorher(false);
  z.Endfrequenz = 2147483647;
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::to_string(f.von) + " by " + std::to_string(f.rasten) + " x " +
                 std::to_string(f.hertz));
    z.Frequenz = f.von;
    const int vorher = port.nachrichten();
    abstimmung.verstimmen(f.rasten, f.hertz);
    EXPECT_EQ(z.Frequenz, f.nach);
    EXPECT_EQ(fenster.skala, f.skala);
    EXPECT_EQ(port.nachrichten(), vorher + 1);
  }
  z.Endfrequenz = 35000000;
  z.Frequenz = 34999999;
  abstimmung.verstimmen(1, 10);
  EXPECT_EQ(fenster.meldungen, 1);
  EXPECT_EQ(fenster.skala, "35.000.009 Hz");
}

TEST_F(AbstimmungTest, StepChoiceRoundsTowardZero) {
  struct Fall {
    std::int32_t vorher;
    int schritt;
    std::int32_t nachher;
  };
  const Fall faelle[] = {
      {-150, 3, -100}, {14000050, 3, 14000000}, {18068000, 0, 18000000},
      {14123456, 2, 14123000}, {14123456, 4, 14123450}, {14000000, 3, 14000000},
  };
  for (const auto& f : faelle) {
    abstimmung.schrittWaehlen(-1);
    z.Frequenz = f.vorher;
    const int vorher = port.nachrichten();
    abstimmung.schrittWaehlen(f.schritt);
    EXPECT_EQ(fenster.schritt, f.schritt);
    EXPECT_EQ(z.Frequenz, f.nachher) << f.vorher;
    EXPECT_EQ(z.Schrittweite, kSchritte[static_cast<std::size_t>(f.schritt)].weite);
    EXPECT_EQ(port.nachrichten(), vorher + 1);
  }
}

TEST_F(AbstimmungTest, OneHertzStepAndNoSelectionChangeOnlyTheStep) {
  z.Frequenz = 14000050;
  fenster.skala = "unchanged";
  abstimmung.schrittUebernehmen();
  EXPECT_EQ(z.Schrittweite, 0);
  abstimmung.schrittMenue(5);
  abstimmung.schrittMenue(5);
  EXPECT_EQ(z.Schrittweite, 1);
  EXPECT_EQ(z.Frequenz, 14000050);
  EXPECT_EQ(fenster.skala, "unchanged");
  EXPECT_TRUE(port.bytes.empty());
}

TEST_F(AbstimmungTest, StepMenuSendsTwiceOnChangeOnceWhenAlreadySelected) {
  abstimmung.schrittWaehlen(0);
  port.bytes.clear();
  z.Frequenz = 18068000;
  abstimmung.hoch();
  EXPECT_EQ(z.Frequenz, 18168000);
  abstimmung.schrittMenue(0);  // already selected
  EXPECT_EQ(z.Frequenz, 18100000);
  EXPECT_EQ(port.nachrichten(), 2);
  abstimmung.schrittMenue(3);  // a change: the group's handler, then again
  EXPECT_EQ(port.nachrichten(), 4);
  EXPECT_TRUE(std::equal(port.bytes.end() - 5, port.bytes.end(), port.bytes.end() - 10));
}

TEST_F(AbstimmungTest, BandChoiceTakesPresetAndIfSignFromMask) {
  struct Fall {
    std::int32_t maske;
    int band;
    bool addieren;
  };
  const Fall faelle[] = {
      {15, 3, true}, {15, 4, false}, {15, 0, true}, {256, 8, true},
      {256, 7, false}, {256, 0, false}, {1 << 9, 8, false},
  };
  z.Endfrequenz = 40000000;
  for (const auto& f : faelle) {
    abstimmung.bandWaehlen(-1);
    z.ZfAddition = f.maske;
    const int vorher = port.nachrichten();
    abstimmung.bandWaehlen(f.band);
    EXPECT_EQ(fenster.band, f.band);
    EXPECT_EQ(z.ZfAddieren, f.addieren) << f.maske << " " << f.band;
    EXPECT_EQ(z.Frequenz, kBaender[static_cast<std::size_t>(f.band)].vorgabe);
    EXPECT_EQ(fenster.skala, skalaText(z.Frequenz));
    EXPECT_EQ(port.nachrichten(), vorher + 1);
  }
  abstimmung.bandWaehlen(-1);
  z.Frequenz = 1;
  abstimmung.bandUebernehmen();
  EXPECT_EQ(z.Frequenz, 1);
}

TEST_F(AbstimmungTest, FrequencyEntryAcceptedCancelledAndRejected) {
  z.Frequenz = 14000000;
  fenster.antwort = " 7000000";
  abstimmung.frequenzEingeben();
  EXPECT_EQ(fenster.letzterDialog, "Frequenz|Frequenz in Hz eingeben!|14000000");
  EXPECT_EQ(z.Frequenz, 7000000);
  EXPECT_EQ(fenster.skala, "7.000.000 Hz");

  fenster.antwort.reset();  // cancelled: the same value is sent again
  abstimmung.frequenzEingeben();
  EXPECT_EQ(port.nachrichten(), 2);

  fenster.antwort = "7.000.000";
  EXPECT_THROW(abstimmung.frequenzEingeben(), EKonvertierung);
  EXPECT_EQ(z.Frequenz, 7000000);
  EXPECT_EQ(port.nachrichten(), 2);
}

TEST_F(AbstimmungTest, IfEntrySetsCaptionAndLeavesTheDial) {
  z.Frequenz = 14000000;
  fenster.skala = "dial";
  fenster.antwort = "$895440";
  abstimmung.zfEingeben();
  EXPECT_EQ(fenster.letzterDialog,
            "Zwischenfrequenz|Zwischenfrequenz in Hz eingeben!|9000000");
  EXPECT_EQ(z.Zwischenfrequenz, 9000000);
  EXPECT_EQ(fenster.zfKnopf, "&ZF = 9.000.000 Hz");
  EXPECT_EQ(fenster.skala, "dial");
  EXPECT_EQ(port.nachrichten(), 1);
}

// A calibrated clock resends the dial's message for it; the texts stay.
TEST_F(AbstimmungTest, NewClockResendsTheDialsMessage) {
  abstimmung.skalaSetzen(14000000);
  const std::string skala = fenster.skala, vfo = fenster.vfo;
  port.bytes.clear();
  abstimmung.taktSetzen(100003000);
  EXPECT_EQ(z.Taktfrequenz, 100003000);
  EXPECT_EQ(z.Frequenz, 14000000);
  const auto n = abstimmnachricht(abstimmwort(5000000, 100003000));
  EXPECT_EQ(port.bytes, Bytes(n.begin(), n.end()));
  EXPECT_NE(port.bytes, (Bytes{0xCD, 0xCC, 0xCC, 0x0C, 0x50}));  // the old clock's word
  EXPECT_EQ(fenster.skala, skala);
  EXPECT_EQ(fenster.vfo, vfo);
}

TEST_F(AbstimmungTest, IfSwitchSendsWithItsNewStateOnlyWhenItChanges) {
  z.Frequenz = 14000000;
  abstimmung.zfSchalten(true);
  EXPECT_TRUE(port.bytes.empty());
  abstimmung.zfSchalten(false);
  EXPECT_FALSE(fenster.zfHaken);
  EXPECT_EQ(port.bytes, (Bytes{0x3D, 0x0A, 0xD7, 0x23, 0x50}));
}

// Selections clamp to the table, and only a change runs the command.
TEST_F(AbstimmungTest, SelectionsClampAndRunOnlyOnChange) {
  z.Frequenz = 14123456;
  abstimmung.schrittWaehlen(99);
  EXPECT_EQ(abstimmung.schrittIndex(), 5);
  EXPECT_EQ(fenster.schritt, 5);
  EXPECT_EQ(z.Schrittweite, 1);
  abstimmung.bandWaehlen(-7);
  EXPECT_EQ(abstimmung.bandIndex(), -1);
  EXPECT_TRUE(port.bytes.empty());
  abstimmung.bandWaehlen(42);
  EXPECT_EQ(abstimmung.bandIndex(), 8);
  EXPECT_EQ(port.nachrichten(), 1);
  abstimmung.bandWaehlen(8);
  EXPECT_EQ(port.nachrichten(), 1);
}

}  // namespace

// The range a remote client may tune in: its edges pass frequenzausgabe
// without a message, a hertz beyond the top is over the limit, a hertz below
// the bottom gives a negative VFO frequency.
TEST_F(AbstimmungTest, TuningRangeFollowsIfLimitAndClock) {
  struct Fall {
    bool zfHaken;
    bool zfAddieren;
    std::int32_t takt;
    std::int32_t ende;
    std::int64_t von, bis;  // von > bis: empty
  };
  const Fall faelle[] = {
      {true, false, 100000000, 35000000, 9000000, 44000000},
      {true, true, 100000000, 35000000, 0, 26000000},
      {false, true, 100000000, 35000000, 0, 35000000},
      {true, true, 100000000, 5000000, 0, -4000000},
      {false, false, 0, 35000000, 1, 0},
      {false, false, 100000000, 2147483647, 0, 2147483647},
  };
  for (const Fall& f : faelle) {
    zfVorher(f.zfHaken);
    z.ZfAddieren = f.zfAddieren;
    z.Taktfrequenz = f.takt;
    z.Endfrequenz = f.ende;
    const Frequenzbereich b = abstimmung.abstimmbereich();
    EXPECT_EQ(b.von, f.von) << f.ende;
    EXPECT_EQ(b.bis, f.bis) << f.ende;
    if (b.von > b.bis) continue;
    for (const std::int64_t rand : {b.von, b.bis}) {
      const int vorher = port.nachrichten();
      abstimmung.skalaSetzen(static_cast<std::int32_t>(rand));
      EXPECT_EQ(z.Frequenz, rand);
      EXPECT_EQ(fenster.skala, skalaText(static_cast<std::int32_t>(rand)));
      EXPECT_EQ(port.nachrichten(), vorher + 1);
      EXPECT_EQ(fenster.meldungen, 0);
    }
    if (b.bis < 2147483647) {
      abstimmung.skalaSetzen(static_cast<std::int32_t>(b.bis + 1));
      EXPECT_EQ(fenster.meldungen, 1);
      fenster.meldungen = 0;
    }
    if (b.von > 0) {
      EXPECT_LT(vfoFrequenz(static_cast<std::int32_t>(b.von - 1), f.zfHaken, f.zfAddieren,
                            z.Zwischenfrequenz), 0);
    }
  }
}
