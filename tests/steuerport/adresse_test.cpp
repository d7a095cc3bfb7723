// SPDX-License-Identifier: GPL-3.0-or-later
// The values --rigctld takes and the one written form of an address.
#include "steuerport/adresse.h"

#include <gtest/gtest.h>

namespace {

TEST(SteuerportAdresse, ValuesOfTheOption) {
  const struct {
    const char* wert;
    const char* adresse;  // nullptr: refused
    std::uint16_t port;
  } faelle[] = {
      {"", "127.0.0.1", 4532},
      {"4533", "127.0.0.1", 4533},
      {"0.0.0.0:4532", "0.0.0.0", 4532},
      {"192.168.1.5:7000", "192.168.1.5", 7000},
      {"localhost:7000", "127.0.0.1", 7000},
      {"[::1]:4532", "::1", 4532},
      {"[::]:4600", "::", 4600},
      {"[0:0:0:0:0:0:0:1]:4532", "::1", 4532},
      {"[fe80::1%eth0]:4532", "fe80::1%eth0", 4532},
      {"127.1:80", "127.0.0.1", 80},
      {"65535", "127.0.0.1", 65535},
      {"0", nullptr, 0},
      {"65536", nullptr, 0},
      {"+4532", nullptr, 0},
      {"4532 ", nullptr, 0},
      {"99999999999", nullptr, 0},
      {"abc", nullptr, 0},
      {"::1:4532", nullptr, 0},
      {"[127.0.0.1]:4532", nullptr, 0},
      {"[::1]", nullptr, 0},
      {"[]:4532", nullptr, 0},
      {"127.0.0.1:", nullptr, 0},
      {":4532", nullptr, 0},
      {"host.example:4532", nullptr, 0},
      {"256.0.0.1:4532", nullptr, 0},
  };
  for (const auto& f : faelle) {
    const auto a = rigctldAdresse(f.wert);
    if (f.adresse == nullptr) {
      EXPECT_FALSE(a) << f.wert;
      continue;
    }
    ASSERT_TRUE(a) << f.wert;
    EXPECT_EQ(a->adresse, f.adresse) << f.wert;
    EXPECT_EQ(a->port, f.port) << f.wert;
  }
}

// What QHostAddress took and how it wrote it, taken from Qt 6.4.
TEST(SteuerportAdresse, AddressesAreReadAndWrittenAsQtDid) {
  const std::pair<const char*, const char*> faelle[] = {
      {"127.0.0.1", "127.0.0.1"},
      {"127.1", "127.0.0.1"},
      {"0x7f.0.0.1", "127.0.0.1"},
      {"0X7f.1.1.1", "127.1.1.1"},
      {"010.0.0.1", "8.0.0.1"},
      {"1.2.3", "1.2.0.3"},
      {"1.16777215", "1.255.255.255"},
      {"0", "0.0.0.0"},
      {"4294967295", "255.255.255.255"},
      {"037777777777", "255.255.255.255"},
      {"01.02.03.04", "1.2.3.4"},
      {" 127.0.0.1", "127.0.0.1"},
      {"127.0.0.1\t", "127.0.0.1"},
      {"::1", "::1"},
      {"::", "::"},
      {"::0000", "::"},
      {"fe80::1%eth0", "fe80::1%eth0"},
      {"fe80::1%1", "fe80::1%1"},
      {"fe80::1%", "fe80::1"},
      {"::ffff:1.2.3.4", "::ffff:1.2.3.4"},
      {"::FFFF:0102:0304", "::ffff:1.2.3.4"},
      {"0:0:0:0:0:ffff:1.2.3.4", "::ffff:1.2.3.4"},
      {"2001:DB8::1", "2001:db8::1"},
      {"2001:0db8:0000:0000:0000:0000:0000:0001", "2001:db8::1"},
      {"2001:db8:0:0:1:0:0:1", "2001:db8::1:0:0:1"},
      {"1:0:0:2:0:0:0:3", "1:0:0:2::3"},
      {"0:0:1:0:0:0:0:0", "0:0:1::"},
      {"1:2:3:4:5:6:7::", "1:2:3:4:5:6:7:0"},
      {"::1:2:3:4:5:6:7", "0:1:2:3:4:5:6:7"},
      {"::1.2.3.4", "::1.2.3.4"},
      {"::0.0.0.1", "::1"},
      {"::0.0.1.2", "::102"},
      {"::ffff", "::ffff"},
      {"::ffff:0:1.2.3.4", "::ffff:0:102:304"},
      {"64:ff9b::1.2.3.4", "64:ff9b::102:304"},
      {"1:2:3:4:5:6:1.2.3.4", "1:2:3:4:5:6:102:304"},
  };
  for (const auto& [text, geschrieben] : faelle) {
    const auto ip = ipAdresse(text);
    ASSERT_TRUE(ip) << text;
    EXPECT_EQ(ipText(*ip), geschrieben) << text;
  }
  for (const char* falsch : {"",
                             "1.2.3.4.5",
                             "256.0.0.1",
                             "1.2.65536",
                             "1.16777216",
                             "4294967296",
                             "08.1.2.3",
                             "0x",
                             "0x.1.2.3",
                             "-1.2.3.4",
                             ".1.2.3",
                             "1..2.3",
                             "1.2.3.",
                             "1.2.3.4 5",
                             "1.2.3.4%1",
                             "localhost",
                             "1::2::3",
                             "abcd::12345",
                             "1:2:3:4:5:6:7:8:9",
                             "1:2:3:4:5:6:7::8",
                             "::1.2.3",
                             "::1.2.3.04",
                             "::01.2.3.4",
                             "::1.2.3.256",
                             ":1::",
                             "1:::2",
                             ":::",
                             "::1:",
                             ":1",
                             "1:",
                             "::1::",
                             "::ffff:1.2.3.4.5",
                             "1:2:3:4:5:6:7:1.2.3.4",
                             "1.2.3.4::",
                             "fe80::1%%",
                             "[::1]"}) {
    EXPECT_FALSE(ipAdresse(falsch)) << falsch;
  }
}

TEST(SteuerportAdresse, TargetTextAndEveryNetwork) {
  EXPECT_EQ(zielText({"127.0.0.1", 4532}), "127.0.0.1:4532");
  EXPECT_EQ(zielText({"::1", 4532}), "[::1]:4532");
  EXPECT_EQ(zielText({"fe80::1%eth0", 7}), "[fe80::1%eth0]:7");
  EXPECT_TRUE(ueberall({"0.0.0.0", 4532}));
  EXPECT_TRUE(ueberall(*rigctldAdresse("[0::0]:4532")));
  EXPECT_TRUE(ueberall(*rigctldAdresse("0:4532")));
  EXPECT_FALSE(ueberall({"127.0.0.1", 4532}));
  EXPECT_FALSE(ueberall({"::1", 4532}));
  // Two ways of naming one address are one address.
  EXPECT_EQ(rigctldAdresse("localhost:4532"), rigctldAdresse("127.0.0.1:4532"));
  EXPECT_EQ(rigctldAdresse("[::0001]:4532"), rigctldAdresse("[::1]:4532"));
}

}  // namespace
