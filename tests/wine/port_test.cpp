// SPDX-License-Identifier: GPL-3.0-or-later
// The Win32 serial backend under Wine: COM1..COM4 lead to pseudo-terminals of
// this process, the Windows test program sets a port up and sends tuning
// messages, and what arrives at the masters and what the slaves' line
// settings say afterwards are checked here.
//
// Wine does not enforce share mode 0 on serial ports (a second CreateFileA of
// the same port succeeds), so the port's exclusivity cannot be checked here.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "../serial/pty.h"
#include "../settings/testordner.h"
#include "tests/gemeinsam/sendefaelle.h"
#include "wine_lauf.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

const std::string kTest = "VonLinux.PortSetUpAndMessagesSent";

// Dial frequencies sent with the IF off, at a 100 MHz clock and a limit of
// 35 MHz, and what reaches the line for each.
const struct {
  std::int32_t skala;
  Bytes aufDemDraht;
} kSendungen[] = {
    {5000000, {0xCD, 0xCC, 0xCC, 0x0C, 0x50}},
    {10800000, {0x54, 0xE3, 0xA5, 0x1B, 0x50}},
    // 0x0A would become CR LF on a line with output processing.
    {14000000, {0x3D, 0x0A, 0xD7, 0x23, 0x50}},
    {35000001, {}},  // over the limit: nothing
    {35000000, {0x9A, 0x99, 0x99, 0x59, 0x50}},
    {0, {0x00, 0x00, 0x00, 0x00, 0x50}},
};

struct Portfall {
  const char* name;
  int portIndex;
  int geschwindigkeitIndex;
  bool com2Verweigert;   // COM2 leads to a file that no one can open
  const char* erwartet;  // what the open gives: "offen", "keiner", "fehler"
  speed_t speed;         // of the opened port
  friend void PrintTo(const Portfall& f, std::ostream* os) { *os << f.name; }
};

// The opposite of what the program sets, so that each setting it makes shows.
void gegenteilEinstellen(int slave) {
  termios t{};
  ASSERT_EQ(::tcgetattr(slave, &t), 0);
  t.c_cflag |= CSTOPB | CRTSCTS;
  t.c_iflag |= IXON | IXOFF;
  ::cfsetispeed(&t, B1200);
  ::cfsetospeed(&t, B1200);
  ASSERT_EQ(::tcsetattr(slave, TCSANOW, &t), 0);
}

// A socket's name: it exists, but open() refuses it, even for root. A COM
// link to a missing path would not do: Wine then opens its own device object
// of the registered port, and only the later calls fail.
std::string unoeffenbar(const Testordner& ordner) {
  const std::string pfad = (ordner.pfad() / "steckdose").string();
  sockaddr_un adresse{};
  adresse.sun_family = AF_UNIX;
  pfad.copy(adresse.sun_path, sizeof adresse.sun_path - 1);
  const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const bool gebunden =
      s >= 0 && ::bind(s, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) == 0;
  if (s >= 0) ::close(s);
  if (!gebunden) throw std::runtime_error("cannot make the socket " + pfad);
  return pfad;
}

class WinePort : public ::testing::TestWithParam<Portfall> {};

TEST_P(WinePort, MessagesReachTheChosenPortSetUpAsTheProgramSays) {
  const Portfall& f = GetParam();
  Testordner ordner;
  std::array<Pty, 4> ptys;
  std::string skalen;
  Bytes erwartet;
  for (const auto& s : kSendungen) {
    skalen += std::to_string(s.skala) + ' ';
    erwartet.insert(erwartet.end(), s.aufDemDraht.begin(), s.aufDemDraht.end());
  }
  for (std::size_t i = 0; i < ptys.size(); ++i) {
    gegenteilEinstellen(ptys[i].slave());
    const bool verweigert = f.com2Verweigert && i == 1;
    comVerweisen(static_cast<int>(i) + 1, verweigert ? unoeffenbar(ordner) : ptys[i].pfad());
  }

  const WineLauf lauf = windowsTestsLaufen(
      kTest, {"VFO_PORT_INDEX=" + std::to_string(f.portIndex),
              "VFO_GESCHWINDIGKEIT_INDEX=" + std::to_string(f.geschwindigkeitIndex),
              "VFO_PORT_ERWARTET=" + std::string(f.erwartet), "VFO_SKALEN=" + skalen});
  ASSERT_TRUE(bestanden(lauf, kTest)) << "exit " << lauf.status << "\n" << lauf.ausgabe;

  const int gewaehlt = std::string(f.erwartet) == "offen" ? f.portIndex : -1;
  for (int i = 0; i < static_cast<int>(ptys.size()); ++i) {
    const Pty& pty = ptys[static_cast<std::size_t>(i)];
    termios t{};
    ASSERT_EQ(::tcgetattr(pty.slave(), &t), 0);
    if (i == gewaehlt) {
      EXPECT_EQ(pty.lesen(erwartet.size()), erwartet) << "COM" << i + 1;
      EXPECT_TRUE(pty.nichtsAngekommen()) << "COM" << i + 1;
      EXPECT_EQ(::cfgetospeed(&t), f.speed);
      EXPECT_EQ(::cfgetispeed(&t), f.speed);
      // A pty keeps 8 data bits and no parity whatever it is told; what
      // shows is one stop bit and no flow control.
      EXPECT_EQ(t.c_cflag & (CSTOPB | CRTSCTS), 0u);
      EXPECT_EQ(t.c_iflag & (IXON | IXOFF), 0u);
    } else {
      EXPECT_TRUE(pty.nichtsAngekommen()) << "COM" << i + 1;
      EXPECT_EQ(::cfgetospeed(&t), B1200) << "COM" << i + 1 << " was set up";
      EXPECT_NE(t.c_cflag & CSTOPB, 0u) << "COM" << i + 1 << " was set up";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, WinePort,
    ::testing::Values(Portfall{"COM1_9600", 0, 0, false, "offen", B9600},
                      Portfall{"COM2_19200", 1, 1, false, "offen", B19200},
                      Portfall{"COM3_38400", 2, 2, false, "offen", B38400},
                      Portfall{"COM4_57600", 3, 3, false, "offen", B57600},
                      Portfall{"NoPortChosen", -1, 0, false, "keiner", B0},
                      Portfall{"OpenFails", 1, 0, true, "fehler", B0}),
    [](const auto& info) { return info.param.name; });

// The port list: Wine has no devices of SetupAPI's Ports class, but fills
// HARDWARE\DEVICEMAP\SERIALCOMM with the ports of its registry (COM1..COM4
// of the prefix) and those it finds on this machine.
TEST(WinePortListe, NamesThePrefixsPorts) {
  const std::string test = "VonLinux.PortListe";
  const WineLauf lauf = windowsTestsLaufen(test, {"VFO_PORTS=COM1 COM2 COM3 COM4"});
  EXPECT_TRUE(bestanden(lauf, test)) << "exit " << lauf.status << "\n" << lauf.ausgabe;
}

// The sender's cases that the Linux sender is checked on
// (tests/gemeinsam/sendefaelle.h), with COM2 a pty of this process: the
// Windows test program sends, this side reads and checks.
class WineSender : public ::testing::TestWithParam<Sendefall> {};

TEST_P(WineSender, AsOnLinux) {
  namespace fs = std::filesystem;
  using namespace std::chrono_literals;
  const Sendefall& f = GetParam();
  const std::string test = "VonLinux.Sendefall";
  Testordner ordner;
  Pty com2;
  comVerweisen(2, com2.pfad());
  const std::size_t voll = f.vollerPort ? com2.fuellen() : 0;
  const fs::path gesendet = ordner.pfad() / "gesendet", gelesen = ordner.pfad() / "gelesen";
  const auto programm =
      beharrlichStarten({VFO_WINDOWS_TESTPROGRAMM, "--gtest_filter=" + test},
                        {"VFO_SENDEFALL=" + std::string(f.name),
                         "VFO_GESENDET=" + windowsPfad(gesendet.string()),
                         "VFO_GELESEN=" + windowsPfad(gelesen.string())},
                        60s, [&] { return fs::exists(gesendet); });
  ASSERT_TRUE(fs::exists(gesendet)) << programm->ausgabe();
  EXPECT_EQ(com2.lesen(voll).size(), voll);
  const Bytes angekommen = com2.lesen(f.anzahl * kNachrichtLaenge, 1000ms);
  std::ofstream(gelesen) << "gelesen\n";
  WineLauf lauf;
  lauf.status = programm->ende(60s).value_or(-1);
  lauf.ausgabe = programm->ausgabe();
  ASSERT_TRUE(bestanden(lauf, test)) << "exit " << lauf.status << "\n" << lauf.ausgabe;
  sendefallPruefen(f, angekommen);
  EXPECT_TRUE(com2.nichtsAngekommen());
}

INSTANTIATE_TEST_SUITE_P(Faelle, WineSender, ::testing::ValuesIn(kSendefaelle),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
