// SPDX-License-Identifier: GPL-3.0-or-later
#include "rigctl/rigctl_protokoll.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A VFO on 30 m with the IF added: dial 0 .. 26000000 Hz can be tuned.
class GeraetAttrappe : public Funkgeraet {
 public:
  std::int32_t frequenz() const override { return hz; }
  Frequenzbereich bereich() const override { return bereichJetzt; }
  void frequenzSetzen(std::int32_t neu) override {
    hz = neu;
    gesetzt.push_back(neu);
  }
  void generatorSetzen(std::int32_t neu) override { generator.push_back(neu); }

  std::int32_t hz = 10100000;
  Frequenzbereich bereichJetzt{0, 26000000};
  std::vector<std::int32_t> gesetzt;
  std::vector<std::int32_t> generator;  // put on the generator while the dial stays
};

class RigctlTest : public ::testing::Test {
 protected:
  std::string antwort(std::string_view zeile) {
    return rigctlAntwort(zeile, sitzung, modell);
  }

  GeraetAttrappe geraet;
  RigctlSitzung sitzung;
  Funkmodell modell{geraet};
};

struct Fall {
  std::string_view zeile;
  const char* antwort;
};

TEST_F(RigctlTest, DefaultAnswers) {
  const Fall faelle[] = {
      {"f", "10100000\n"},
      {"\\get_freq", "10100000\n"},
      {"v", "VFOA\n"},
      {"s", "0\nVFOA\n"},
      {"m", "USB\n3000\n"},
      {"t", "0\n"},
      {"\\chk_vfo", "0\n"},
      {"\\get_powerstat", "1\n"},
      {"\\get_lock_mode", "0\n"},
      {"S 0 VFOA", "RPRT 0\n"},
      {"\\set_split_vfo 0 VFOB", "RPRT 0\n"},
      {"", ""},
      {"   \t\r", ""},
      // Several commands on one line, as logbooks poll.
      {"fmv", "10100000\nUSB\n3000\nVFOA\n"},
      {"f f\r", "10100000\n10100000\n"},
      {"\\get_vfo f", "VFOA\n10100000\n"},
  };
  for (const Fall& f : faelle) EXPECT_EQ(antwort(f.zeile), f.antwort) << f.zeile;
  EXPECT_TRUE(geraet.gesetzt.empty());
}

TEST_F(RigctlTest, SetFrequencyTunesOnceAndAnswersZero) {
  const struct {
    const char* zeile;
    std::int32_t hz;
  } faelle[] = {
      {"F 14074000", 14074000},
      {"F 14074000.000000", 14074000},
      {"F     7074000", 7074000},
      {"F7074001", 7074001},
      {"\\set_freq 3573000", 3573000},
      {"F 3573000.4", 3573000},
      {"F 3573000.5", 3573001},
      {"F 1.4074e7", 14074000},
      {"F 0", 0},
      {"F 26000000", 26000000},
  };
  for (const auto& f : faelle) {
    geraet.gesetzt.clear();
    EXPECT_EQ(antwort(f.zeile), "RPRT 0\n") << f.zeile;
    EXPECT_EQ(geraet.gesetzt, std::vector<std::int32_t>{f.hz}) << f.zeile;
    EXPECT_EQ(antwort("f"), std::to_string(f.hz) + "\n");
  }
  EXPECT_EQ(antwort("F 7000000 f"), "RPRT 0\n7000000\n");
}

TEST_F(RigctlTest, RefusedCommandsChangeNothing) {
  const Fall faelle[] = {
      // Frequencies the generator cannot take.
      {"F abc", "RPRT -1\n"},
      {"F -5", "RPRT -1\n"},
      {"F +5", "RPRT -1\n"},
      {"F 26000001", "RPRT -1\n"},
      {"F 2147483648", "RPRT -1\n"},
      {"F 99999999999", "RPRT -1\n"},
      {"F 14074000Hz", "RPRT -1\n"},
      {"F 0x100", "RPRT -1\n"},
      {"F inf", "RPRT -1\n"},
      {"F nan", "RPRT -1\n"},
      {"F 1e400", "RPRT -1\n"},
      {"F", "RPRT -1\n"},
      {"M XYZ 2400", "RPRT -1\n"},
      {"M USB wide", "RPRT -1\n"},
      {"M USB", "RPRT -1\n"},
      {"S 2 VFOB", "RPRT -1\n"},
      {"S 1 VFOC", "RPRT -1\n"},
      {"V VFOC", "RPRT -1\n"},
      {"T 4", "RPRT -1\n"},
      {"T on", "RPRT -1\n"},
      {"I 26000001", "RPRT -1\n"},
      {"I abc", "RPRT -1\n"},
      // What the radio model does not have.
      {"X USB 2400", "RPRT -11\n"},
      {"\\set_powerstat 0", "RPRT -11\n"},
      {"\\foo", "RPRT -11\n"},
      {"\\", "RPRT -11\n"},
      {"Y", "RPRT -11\n"},
      {"?", "RPRT -11\n"},
      {std::string_view("\0dump_state", 11), "RPRT -11\n"},
      // An unknown command ends its line: its arguments cannot be told apart.
      {"k F 7000000", "RPRT -11\n"},
      {"f k f", "10100000\nRPRT -11\n"},
  };
  for (const Fall& f : faelle) EXPECT_EQ(antwort(f.zeile), f.antwort) << f.zeile;
  EXPECT_TRUE(geraet.gesetzt.empty());
  EXPECT_EQ(antwort("m"), "USB\n3000\n");

  geraet.bereichJetzt = {1, 0};  // no clock: nothing can be tuned
  EXPECT_EQ(antwort("F 7000000"), "RPRT -1\n");
  EXPECT_TRUE(geraet.gesetzt.empty());
}

TEST_F(RigctlTest, ModeIsStoredAndReported) {
  EXPECT_EQ(antwort("M LSB 1800"), "RPRT 0\n");
  EXPECT_EQ(antwort("m"), "LSB\n1800\n");
  EXPECT_EQ(antwort("M PKTUSB -1"), "RPRT 0\n");  // -1: passband unchanged
  EXPECT_EQ(antwort("\\get_mode"), "PKTUSB\n1800\n");
  EXPECT_EQ(antwort("M FM-D 12000"), "RPRT 0\n");  // Hamlib 4.5's name of PKTFM
  EXPECT_EQ(antwort("m"), "FM-D\n12000\n");
  EXPECT_TRUE(geraet.gesetzt.empty());
}

TEST_F(RigctlTest, ExtendedAnswers) {
  const Fall faelle[] = {
      {"+f", "get_freq:\nFrequency: 10100000\nRPRT 0\n"},
      {"+\\get_freq", "get_freq:\nFrequency: 10100000\nRPRT 0\n"},
      {";\\get_freq", "get_freq:;Frequency: 10100000;RPRT 0\n"},
      {"|f", "get_freq:|Frequency: 10100000|RPRT 0\n"},
      {",s", "get_split_vfo:,Split: 0,TX VFO: VFOA,RPRT 0\n"},
      {"+m", "get_mode:\nMode: USB\nPassband: 3000\nRPRT 0\n"},
      {"+v", "get_vfo:\nVFO: VFOA\nRPRT 0\n"},
      {"+t", "get_ptt:\nPTT: 0\nRPRT 0\n"},
      {"+\\get_powerstat", "get_powerstat:\nPower Status: 1\nRPRT 0\n"},
      {"+\\get_lock_mode", "get_lock_mode:\nLocked: 0\nRPRT 0\n"},
      {"+\\chk_vfo", "ChkVFO: 0\n"},
      {"+F 7074000", "set_freq: 7074000\nRPRT 0\n"},
      {"+F 99999999999", "set_freq: 99999999999\nRPRT -1\n"},
      {"+M USB 2400", "set_mode: USB 2400\nRPRT 0\n"},
      {"|T 1", "set_ptt: 1|RPRT 0\n"},
      {"+t", "get_ptt:\nPTT: 1\nRPRT 0\n"},
      {"+I 7074000", "set_split_freq: 7074000\nRPRT 0\n"},
      {"+i", "get_split_freq:\nTX Frequency: 7074000\nRPRT 0\n"},
      {"+S 1 VFOB", "set_split_vfo: 1 VFOB\nRPRT 0\n"},
      {"+s", "get_split_vfo:\nSplit: 1\nTX VFO: VFOB\nRPRT 0\n"},
      {"+V VFOA", "set_vfo: VFOA\nRPRT 0\n"},
      {"+F", "set_freq:\nRPRT -1\n"},
      // The prefix belongs to one command.
      {"+fm", "get_freq:\nFrequency: 7074000\nRPRT 0\nUSB\n2400\n"},
      {"f ;v", "7074000\nget_vfo:;VFO: VFOA;RPRT 0\n"},
  };
  for (const Fall& f : faelle) EXPECT_EQ(antwort(f.zeile), f.antwort) << f.zeile;
}

// A prefix that ends its line applies to the next command of that connection
// only; another connection's answers stay as they were.
TEST_F(RigctlTest, PrefixCarriesToTheNextLineOfItsOwnConnection) {
  RigctlSitzung andere;
  EXPECT_EQ(antwort("~~"), "");
  EXPECT_EQ(rigctlAntwort("f", andere, modell), "10100000\n");
  EXPECT_EQ(antwort("f"), "get_freq:~Frequency: 10100000~RPRT 0\n");
  EXPECT_EQ(antwort("f"), "10100000\n");
  EXPECT_EQ(antwort("+"), "");
  EXPECT_EQ(antwort("  v"), "get_vfo:\nVFO: VFOA\nRPRT 0\n");
}

TEST_F(RigctlTest, QuitAnswersAndStopsTheLine) {
  EXPECT_EQ(antwort("q F 7000000"), "RPRT 0\n");
  EXPECT_TRUE(sitzung.beenden);
  EXPECT_TRUE(geraet.gesetzt.empty());
}

// The block Hamlib's NET rigctl backend reads on open: protocol 1, the
// receive range the generator can take on VFO A and B, no transmit range, a
// PTT, lists ended by
// zeros, the settings up to "done".
TEST_F(RigctlTest, DumpStateDeclaresAReceiverOverTheTuningRange) {
  const std::string block = antwort("\\dump_state");
  const std::string erwartet =
      "1\n2\n0\n"
      "0.000000 26000000.000000 0x1dff -1 -1 0x3 0x0\n"
      "0 0 0 0 0 0 0\n"
      "0 0 0 0 0 0 0\n"
      "0x1dff 1\n0 0\n"
      "0 0\n"
      "0\n0\n0\n0\n\n\n"
      "0x0\n0x0\n0x0\n0x0\n0x0\n0x0\n"
      "vfo_ops=0x0\nptt_type=0x1\ntargetable_vfo=0x0\nhas_set_vfo=1\nhas_get_vfo=1\n"
      "has_set_freq=1\nhas_get_freq=1\ndone\n";
  EXPECT_EQ(block, erwartet);

  geraet.bereichJetzt = {9000000, 44000000};
  EXPECT_NE(antwort("\\dump_state").find("\n9000000.000000 44000000.000000 "), std::string::npos);
  const std::string erweitert = antwort("+\\dump_state");
  EXPECT_EQ(erweitert.rfind("dump_state:\n1\n2\n", 0), 0u);
  EXPECT_EQ(erweitert.substr(erweitert.size() - 12), "done\nRPRT 0\n");
}

// Split on VFO B and a client's PTT: the generator goes to B at transmit and
// back to the dial at receive; the dial itself stays. Without split, PTT moves
// nothing.
TEST_F(RigctlTest, SplitTransmitsOnVfoBAndReceivesOnTheDial) {
  const Fall faelle[] = {
      {"I 14076000", "RPRT 0\n"},
      {"i", "14076000\n"},
      {"T 1", "RPRT 0\n"},
      {"t", "1\n"},
      {"T 0", "RPRT 0\n"},
      {"S 1 VFOB", "RPRT 0\n"},
      {"s", "1\nVFOB\n"},
  };
  for (const Fall& f : faelle) EXPECT_EQ(antwort(f.zeile), f.antwort) << f.zeile;
  EXPECT_TRUE(geraet.gesetzt.empty());
  EXPECT_TRUE(geraet.generator.empty());

  EXPECT_EQ(antwort("T 1"), "RPRT 0\n");
  EXPECT_EQ(geraet.generator, std::vector<std::int32_t>{14076000});
  EXPECT_EQ(antwort("f"), "10100000\n");
  EXPECT_EQ(antwort("T 0"), "RPRT 0\n");
  EXPECT_EQ(geraet.generator, (std::vector<std::int32_t>{14076000, 10100000}));
  EXPECT_TRUE(geraet.gesetzt.empty());
  EXPECT_EQ(antwort("t"), "0\n");

  // B out of reach by then (no clock): the PTT is refused and nothing is sent.
  geraet.bereichJetzt = {1, 0};
  EXPECT_EQ(antwort("T 1"), "RPRT -1\n");
  EXPECT_EQ(antwort("t"), "0\n");
  EXPECT_EQ(geraet.generator.size(), 2u);
}

// V VFOB receives on B: the dial moves to B's frequency, split ends, and A
// keeps the dial's frequency as the other VFO.
TEST_F(RigctlTest, ChoosingVfoBMovesTheDialToIt) {
  EXPECT_EQ(antwort("V VFOB"), "RPRT 0\n");  // B has the dial's frequency yet
  EXPECT_TRUE(geraet.gesetzt.empty());
  EXPECT_EQ(antwort("I 7074000"), "RPRT 0\n");  // now A
  EXPECT_EQ(antwort("V VFOA"), "RPRT 0\n");
  EXPECT_EQ(geraet.gesetzt, std::vector<std::int32_t>{7074000});
  const Fall faelle[] = {
      {"v", "VFOA\n"},
      {"f", "7074000\n"},
      {"i", "10100000\n"},
      {"S 1 VFOB", "RPRT 0\n"},
      {"V Sub", "RPRT 0\n"},
      {"v", "VFOB\n"},
      {"f", "10100000\n"},
      {"s", "0\nVFOB\n"},
  };
  for (const Fall& f : faelle) EXPECT_EQ(antwort(f.zeile), f.antwort) << f.zeile;
  EXPECT_EQ(geraet.gesetzt, (std::vector<std::int32_t>{7074000, 10100000}));
  EXPECT_TRUE(geraet.generator.empty());
}

TEST(RigctlFrequenz, ReadsWholeHertz) {
  EXPECT_EQ(rigctlFrequenz("2147483647"), 2147483647);
  EXPECT_EQ(rigctlFrequenz("2147483647.4"), 2147483647);
  EXPECT_EQ(rigctlFrequenz("2147483647.5"), std::nullopt);
  EXPECT_EQ(rigctlFrequenz(".5"), 1);
  EXPECT_EQ(rigctlFrequenz("14074000."), 14074000);
  EXPECT_EQ(rigctlFrequenz(""), std::nullopt);
  EXPECT_EQ(rigctlFrequenz("-0"), std::nullopt);
  EXPECT_EQ(rigctlFrequenz("1 "), std::nullopt);
}

}  // namespace
