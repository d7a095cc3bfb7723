// SPDX-License-Identifier: GPL-3.0-or-later
#include "kat/kat_protokoll.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "tests/gemeinsam/funk_aufbau.h"

namespace {

class KatTest : public ::testing::Test, protected FunkAufbau {
 protected:
  std::string lesen(std::string_view bytes) { return katLesen(bytes, sitzung, modell); }

  KatSitzung sitzung;
};

struct Fall {
  std::string_view befehl;  // without ';'
  std::string_view antwort;
};

// Each answer's exact text; a fixed-length validator (OmniRig's) checks
// the length, so it is checked on its own as well.
TEST_F(KatTest, AnswersOfATs2000) {
  const struct {
    Fall fall;
    std::size_t laenge;
  } faelle[] = {
      {{"ID", "ID019;"}, 6},
      {{"IF", "IF00014074000     +000000000020000000;"}, 38},
      {{"FA", "FA00014074000;"}, 14},
      {{"FB", "FB00014074000;"}, 14},
      {{"MD", "MD2;"}, 4},
      {{"AI", "AI0;"}, 4},
      {{"PS", "PS1;"}, 4},
      {{"SM0", "SM00000;"}, 8},
      {{"SM1", "SM10000;"}, 8},
      {{"KS", "KS020;"}, 6},
      {{"FR", "FR0;"}, 4},
      {{"FT", "FT0;"}, 4},
      {{"SA", "SA0000000;"}, 10},
      {{"VX", "VX0;"}, 4},
      // Set commands are taken silently.
      {{"PS1", ""}, 0},
      {{"VX0", ""}, 0},
      {{"KS025", ""}, 0},
      // Anything else, or malformed.
      {{"FW", "?;"}, 2},  // a TS-480's
      {{"XX", "?;"}, 2},
      {{"fa", "?;"}, 2},
      {{"F", "?;"}, 2},
      {{"", "?;"}, 2},
      {{"IF0", "?;"}, 2},
      {{"IDX", "?;"}, 2},
      {{"SM", "?;"}, 2},
      {{"SM2", "?;"}, 2},
      {{"MD8", "?;"}, 2},
      {{"MD0", "?;"}, 2},
      {{"FR2", "?;"}, 2},
      {{"AI5", "?;"}, 2},
      {{"TX3", "?;"}, 2},
      {{"RX0", "?;"}, 2},
      {{"SA1", "?;"}, 2},
      {{"KS1", "?;"}, 2},
  };
  for (const auto& [f, laenge] : faelle) {
    const std::string antwort = katAntwort(f.befehl, sitzung, modell);
    EXPECT_EQ(antwort, f.antwort) << f.befehl;
    EXPECT_EQ(antwort.size(), laenge) << f.befehl;
  }
  EXPECT_TRUE(port.bytes.empty());
}

TEST_F(KatTest, Ts480ProfileNamesItselfAndHasFw) {
  sitzung.profil = KatProfil::ts480;
  modell.modusSetzen("USB", 2400);
  EXPECT_EQ(katAntwort("ID", sitzung, modell), "ID020;");
  EXPECT_EQ(katAntwort("FW", sitzung, modell), "FW2400;");
  EXPECT_EQ(katAntwort("FW0500", sitzung, modell), "");
  EXPECT_EQ(modell.passband(), 500);
  EXPECT_EQ(katAntwort("FW50", sitzung, modell), "?;");
}

// What loggers poll on a TS-2000, in one read with the line ends some send,
// and a few they get "?;" for.
TEST_F(KatTest, LoggerReplay) {
  EXPECT_EQ(lesen("ID;IF;FA;FB;MD;AI;PS;SM0;SM1;KS;FR;FT;SA;\r\nEX0010000;fa;ZZ;FA1407;"),
            "ID019;IF00014074000     +000000000020000000;FA00014074000;FB00014074000;MD2;AI0;"
            "PS1;SM00000;SM10000;KS020;FR0;FT0;SA0000000;?;?;?;?;");
  EXPECT_TRUE(port.bytes.empty());
}

TEST_F(KatTest, SettingFaTunesLikeTheControlPort) {
  EXPECT_EQ(lesen("FA00021074000;"), "");
  EXPECT_EQ(port.bytes, nachricht(21074000));
  EXPECT_EQ(fenster.skala, "21.074.000 Hz");
  EXPECT_EQ(lesen("FA;IF;"), "FA00021074000;IF00021074000     +000000000020000000;");

  port.bytes.clear();
  const Fall abgelehnt[] = {
      {"FA00044000001", "?;"},  // one hertz over the limit
      {"FA99999999999", "?;"},
      {"FA0002107400", "?;"},   // ten digits
      {"FA000210740000", "?;"},
      {"FA0002107400x", "?;"},
      {"FA-0021074000", "?;"},
      {"FB00000000001", "?;"},
  };
  for (const Fall& f : abgelehnt) EXPECT_EQ(katAntwort(f.befehl, sitzung, modell), f.antwort) << f.befehl;
  EXPECT_TRUE(port.bytes.empty());
  EXPECT_EQ(fenster.meldungen, 0);
}

// FB, FT1 and TX: the generator on B; RX: back on the dial. IF reports
// transmit and split.
TEST_F(KatTest, SplitTransmitOnB) {
  EXPECT_EQ(lesen("FB00014076000;FT1;"), "");
  EXPECT_TRUE(port.bytes.empty());
  EXPECT_EQ(lesen("FT;FR;IF;"), "FT1;FR0;IF00014074000     +000000000020010000;");
  EXPECT_EQ(lesen("TX1;"), "");
  EXPECT_EQ(port.bytes, nachricht(14076000));
  EXPECT_EQ(lesen("IF;"), "IF00014074000     +000000000120010000;");
  EXPECT_EQ(lesen("RX;"), "");
  EXPECT_EQ(port.bytes, nachrichten({14076000, 14074000}));

  // Receiving on B: FB moves the dial.
  port.bytes.clear();
  EXPECT_EQ(lesen("FR1;FB00014075000;FR;FT;IF;"), "FR1;FT1;IF00014075000     +000000000021000000;");
  EXPECT_EQ(port.bytes, nachrichten({14076000, 14075000}));
  EXPECT_EQ(fenster.skala, "14.075.000 Hz");
}

TEST_F(KatTest, ModeSetAndRead) {
  const Fall faelle[] = {{"MD1", ""}, {"MD", "MD1;"}, {"MD3", ""}, {"MD", "MD3;"},
                         {"MD7", ""}, {"MD", "MD7;"}, {"MD9", ""}, {"MD", "MD9;"}};
  for (const Fall& f : faelle) EXPECT_EQ(katAntwort(f.befehl, sitzung, modell), f.antwort) << f.befehl;
  EXPECT_EQ(modell.modus(), "RTTYR");
  modell.modusSetzen("PKTUSB", -1);  // set over rigctld
  EXPECT_EQ(katAntwort("MD", sitzung, modell), "MD2;");
}

// A command over the bound is dropped unanswered, and the next one is
// answered; a command split over reads is answered once it is whole.
TEST_F(KatTest, LongCommandsAreDroppedAndSplitOnesJoined) {
  const std::string lang = "FA" + std::string(kKatBefehlMax, '0');
  EXPECT_EQ(lesen(lang + ";ID;"), "ID019;");
  EXPECT_EQ(lesen(std::string(100000, 'x')), "");
  EXPECT_LE(sitzung.rest.size(), kKatBefehlMax);
  EXPECT_EQ(lesen(";F"), "");
  EXPECT_EQ(lesen("A0002107"), "");
  EXPECT_EQ(lesen("4000;"), "");
  EXPECT_EQ(port.bytes, nachricht(21074000));
}

// Auto-information only after AI1/AI2, and only what changed since.
TEST_F(KatTest, AutoInformationAfterAiOnly) {
  modell.frequenzSetzen(Vfo::a, 21030000);
  EXPECT_EQ(katAutoInfo(sitzung, modell), "");
  EXPECT_EQ(lesen("AI2;AI;"), "AI2;");
  EXPECT_EQ(katAutoInfo(sitzung, modell), "");
  modell.frequenzSetzen(Vfo::a, 21031000);
  EXPECT_EQ(katAutoInfo(sitzung, modell), "FA00021031000;FB00021031000;IF00021031000     +000000000020000000;");
  EXPECT_EQ(katAutoInfo(sitzung, modell), "");
  modell.frequenzSetzen(Vfo::b, 21040000);
  EXPECT_EQ(katAutoInfo(sitzung, modell), "FB00021040000;");
  modell.modusSetzen("CW", -1);
  EXPECT_EQ(katAutoInfo(sitzung, modell), "IF00021031000     +000000000030000000;");
  EXPECT_EQ(lesen("AI0;"), "");
  modell.frequenzSetzen(Vfo::a, 21032000);
  EXPECT_EQ(katAutoInfo(sitzung, modell), "");
}

}  // namespace
