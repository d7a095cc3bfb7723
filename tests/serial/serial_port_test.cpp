// SPDX-License-Identifier: GPL-3.0-or-later
#include "serial/serial_port.h"

#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>

#include "pty.h"

namespace {

class PortTest : public ::testing::Test {
 protected:
  ~PortTest() override {
    for (int h : offen_) ::close(h);
  }

  PortHandleTyp einrichten(int portIndex, std::int32_t baudrate) {
    PortHandleTyp h = kKeinPort;
    grund = portEinrichten(portIndex, baudrate, h, dcb);
    behalten(h);
    return h;
  }
  PortHandleTyp oeffnen(std::uint8_t index) { return behalten(PortOeffnen(index, grund)); }
  PortHandleTyp behalten(PortHandleTyp h) {
    if (h >= 0) offen_.push_back(h);
    return h;
  }
  void schliessen(PortHandleTyp h) {
    std::erase(offen_, h);
    ::close(h);
  }

  // The descriptor number the next open would get.
  static int naechsterDeskriptor() {
    const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ::close(fd);
    return fd;
  }

  PtyPorts ptys;
  termios dcb{};
  PortGrund grund = PortGrund::anderer;

 private:
  std::vector<int> offen_;
};

struct Geschwindigkeitsfall {
  std::int32_t baudrate;
  speed_t speed;
  friend void PrintTo(const Geschwindigkeitsfall& f, std::ostream* os) { *os << f.baudrate; }
};

class LeitungTest : public PortTest,
                    public ::testing::WithParamInterface<Geschwindigkeitsfall> {};

TEST_P(LeitungTest, SlaveShowsSpeedAndRawLineWithoutFlowControl) {
  // Start from the opposite of what the port needs.
  termios vorher{};
  ASSERT_EQ(::tcgetattr(ptys[2].slave(), &vorher), 0);
  vorher.c_cflag |= CSTOPB | CRTSCTS;
  vorher.c_cflag &= ~static_cast<tcflag_t>(CLOCAL);
  vorher.c_iflag |= IXON | IXOFF;
  vorher.c_lflag |= ICANON | ECHO;
  vorher.c_oflag |= OPOST;
  ::cfsetispeed(&vorher, B1200);
  ::cfsetospeed(&vorher, B1200);
  ASSERT_EQ(::tcsetattr(ptys[2].slave(), TCSANOW, &vorher), 0);

  ASSERT_GE(einrichten(2, GetParam().baudrate), 0);

  termios t{};
  ASSERT_EQ(::tcgetattr(ptys[2].slave(), &t), 0);
  EXPECT_EQ(::cfgetospeed(&t), GetParam().speed);
  EXPECT_EQ(::cfgetispeed(&t), GetParam().speed);
  EXPECT_EQ(t.c_cflag & (CSTOPB | CRTSCTS), 0u);
  EXPECT_EQ(t.c_cflag & (CREAD | CLOCAL), CREAD | CLOCAL);
  EXPECT_EQ(t.c_iflag & (IXON | IXOFF | IXANY), 0u);
  EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ISIG), 0u);
  EXPECT_EQ(t.c_oflag & OPOST, 0u);
  // What the port got is also what the caller keeps.
  EXPECT_EQ(::cfgetospeed(&dcb), GetParam().speed);
  EXPECT_EQ(dcb.c_cflag & CSTOPB, 0u);
}

INSTANTIATE_TEST_SUITE_P(Geschwindigkeiten, LeitungTest,
                         ::testing::Values(Geschwindigkeitsfall{9600, B9600},
                                           Geschwindigkeitsfall{19200, B19200},
                                           Geschwindigkeitsfall{38400, B38400},
                                           Geschwindigkeitsfall{57600, B57600}),
                         [](const auto& info) { return std::to_string(info.param.baudrate); });

TEST_F(PortTest, PortIndexChoosesTheDevice) {
  for (int index = 0; index < kAnzahlPorts; ++index) {
    const PortHandleTyp h = einrichten(index, 9600);
    ASSERT_GE(h, 0) << "COM" << index + 1;
    const std::uint8_t byte = static_cast<std::uint8_t>(0x30 + index);
    std::uint32_t geschrieben = 0;
    portSchreiben(h, &byte, 1, geschrieben);
    EXPECT_EQ(ptys[static_cast<std::size_t>(index)].lesen(1),
              std::vector<std::uint8_t>{byte})
        << "COM" << index + 1;
  }
}

TEST_F(PortTest, OpenPortIsExclusiveAndNeverBlocks) {
  const PortHandleTyp h = oeffnen(0);
  ASSERT_GE(h, 0);
  EXPECT_EQ(grund, PortGrund::offen);
  int exklusiv = 0;
  ASSERT_EQ(::ioctl(ptys[0].slave(), TIOCGEXCL, &exklusiv), 0);
  EXPECT_EQ(exklusiv, 1);
  EXPECT_NE(::fcntl(h, F_GETFL) & O_NONBLOCK, 0);
  EXPECT_NE(::fcntl(h, F_GETFD) & FD_CLOEXEC, 0);
}

TEST_F(PortTest, SecondOpenOfAHeldPortFailsWithoutLeakingAndLeavesTheHolderAlone) {
  const PortHandleTyp erster = oeffnen(1);
  ASSERT_GE(erster, 0);

  // We run as root, past TIOCEXCL; the lock must still keep us out.
  const int frei = naechsterDeskriptor();
  EXPECT_EQ(oeffnen(1), kPortFehler);
  EXPECT_EQ(grund, PortGrund::belegt);
  EXPECT_EQ(naechsterDeskriptor(), frei);

  const std::uint8_t byte = 0x42;
  std::uint32_t geschrieben = 0;
  portSchreiben(erster, &byte, 1, geschrieben);
  EXPECT_EQ(ptys[1].lesen(1), std::vector<std::uint8_t>{byte});

  // The lock goes with the descriptor.
  schliessen(erster);
  EXPECT_GE(oeffnen(1), 0);
}

TEST_F(PortTest, WritesToAVanishedDeviceReturnQuietly) {
  const PortHandleTyp h = einrichten(3, 9600);
  ASSERT_GE(h, 0);
  ptys[3].masterSchliessen();

  // A write that never returned would otherwise hang the whole test run.
  ::alarm(30);
  const std::uint8_t nachricht[5] = {0xCD, 0xCC, 0xCC, 0x0C, 0x50};
  std::uint32_t geschrieben = 99;
  portSchreiben(h, nachricht, 4, geschrieben);
  EXPECT_EQ(geschrieben, 0u);
  portSchreiben(h, nachricht + 4, 1, geschrieben);
  EXPECT_EQ(geschrieben, 0u);
  ::alarm(0);
}

TEST_F(PortTest, WriteToAFullLineTakesWhatFitsAndReturns) {
  const PortHandleTyp h = einrichten(0, 57600);
  ASSERT_GE(h, 0);
  std::vector<std::uint8_t> daten(256 * 1024);
  for (std::size_t i = 0; i < daten.size(); ++i) daten[i] = static_cast<std::uint8_t>(i * 7);

  // Far more than the pty buffers hold, and nobody reads: a write that waited
  // would never return.
  ::alarm(30);
  std::uint32_t geschrieben = 0;
  errno = 0;
  portSchreiben(h, daten.data(), static_cast<std::uint32_t>(daten.size()), geschrieben);
  ::alarm(0);
  EXPECT_EQ(errno, EAGAIN);
  EXPECT_GT(geschrieben, 0u);
  EXPECT_LT(geschrieben, daten.size());
  const auto angekommen = ptys[0].lesen(geschrieben);
  EXPECT_TRUE(std::equal(angekommen.begin(), angekommen.end(), daten.begin()));
  EXPECT_EQ(angekommen.size(), geschrieben);
}

// What stands at a port's path decides whether it opens, and the reason
// names the cause. Only a terminal is ever opened.
TEST_F(PortTest, OnlyATerminalOpensAndAFailureSaysWhy) {
  char muster[] = "/tmp/vfo-port-XXXXXX";
  ASSERT_NE(::mkdtemp(muster), nullptr);
  const std::string ordner = muster;
  const std::string fifo = ordner + "/fifo", datei = ordner + "/datei";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  ::close(::open(datei.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600));
  const std::string verweis = ordner + "/usb-FTDI_FT232R_A123-if00-port0";
  ASSERT_EQ(::symlink(ptys[2].pfad().c_str(), verweis.c_str()), 0);

  const struct {
    std::string pfad;
    PortGrund grund;
  } faelle[] = {
      {ptys[2].pfad(), PortGrund::offen},
      {verweis, PortGrund::offen},  // a by-id name leads to the device
      {ordner + "/fehlt", PortGrund::keinGeraet},
      {datei + "/unter", PortGrund::keinGeraet},
      {"/dev/null", PortGrund::keinTerminal},
      {fifo, PortGrund::keinTerminal},
      {datei, PortGrund::keinTerminal},
      {ordner, PortGrund::keinTerminal},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.pfad);
    geraetePfade[2] = f.pfad;
    const int frei = naechsterDeskriptor();
    const PortHandleTyp h = einrichten(2, 9600);
    EXPECT_EQ(grund, f.grund);
    if (f.grund == PortGrund::offen) {
      EXPECT_GE(h, 0);
      schliessen(h);
    } else {
      EXPECT_EQ(h, kPortFehler);
    }
    EXPECT_EQ(naechsterDeskriptor(), frei);
  }
  // Nothing was written into the FIFO or the file.
  EXPECT_EQ(std::filesystem::file_size(datei), 0u);
  std::filesystem::remove_all(ordner);
}

TEST_F(PortTest, NoPortSelectedOpensAndWritesNothing) {
  std::memset(&dcb, 0xA5, sizeof dcb);
  const termios unberuehrt = dcb;
  errno = 0;

  PortHandleTyp h = kKeinPort;
  const PortGrund g = portEinrichten(-1, 9600, h, dcb);
  std::uint32_t geschrieben = 99;
  const std::uint8_t byte = 0x50;
  portSchreiben(h, &byte, 1, geschrieben);

  EXPECT_EQ(h, kKeinPort);
  EXPECT_EQ(g, PortGrund::keinerGewaehlt);
  EXPECT_EQ(geschrieben, 0u);
  EXPECT_EQ(std::memcmp(&dcb, &unberuehrt, sizeof dcb), 0);
  EXPECT_EQ(errno, 0) << "a system call was made: " << std::strerror(errno);
  for (std::uint8_t i = 0; i < kAnzahlPorts; ++i) {
    EXPECT_TRUE(ptys[i].nichtsAngekommen()) << "COM" << i + 1;
    EXPECT_GE(oeffnen(i), 0) << "COM" << i + 1 << " is held";
  }
}

TEST_F(PortTest, FailedOpenLeavesTheHandleInvalidAndEveryStepQuiet) {
  geraetePfade[1] = "/nonexistent/ttyS1";
  std::memset(&dcb, 0xA5, sizeof dcb);
  const termios unberuehrt = dcb;
  const int frei = naechsterDeskriptor();

  PortHandleTyp h = kKeinPort;
  EXPECT_EQ(portEinrichten(1, 9600, h, dcb), PortGrund::keinGeraet);
  EXPECT_EQ(h, kPortFehler);
  EXPECT_EQ(std::memcmp(&dcb, &unberuehrt, sizeof dcb), 0);
  EXPECT_EQ(naechsterDeskriptor(), frei);

  errno = 0;
  std::uint32_t geschrieben = 99;
  const std::uint8_t nachricht[5] = {0xCD, 0xCC, 0xCC, 0x0C, 0x50};
  portSchreiben(h, nachricht, 4, geschrieben);
  EXPECT_EQ(geschrieben, 0u);
  EXPECT_EQ(errno, 0) << "a system call was made: " << std::strerror(errno);
  for (const Pty& pty : ptys) EXPECT_TRUE(pty.nichtsAngekommen());
}

TEST_F(PortTest, OnlyFourPortsExist) {
  EXPECT_EQ(oeffnen(kAnzahlPorts), kPortFehler);
}

}  // namespace
