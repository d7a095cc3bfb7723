// SPDX-License-Identifier: GPL-3.0-or-later
#include "serial/sendeleitung.h"

#include <gtest/gtest.h>
#include <sys/ioctl.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>
#include <memory>
#include <mutex>

#include "pty.h"
#include "tests/gemeinsam/sendefaelle.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using namespace std::chrono_literals;

Bytes nachricht(std::uint32_t n) { return nummernNachricht(n); }

// COM2 is a pty behind a /dev/serial/by-id-style link in a scratch folder,
// so the adapter can be pulled (master closed) and plugged back (a new pty
// behind the same link).
class SendeleitungTest : public ::testing::Test {
 protected:
  SendeleitungTest() : alt_(geraetePfade), altZugeordnet_(geraeteZugeordnet) {
    char muster[] = "/tmp/vfo-leitung-XXXXXX";
    if (::mkdtemp(muster) == nullptr) throw std::runtime_error("mkdtemp");
    ordner_ = muster;
    verweis_ = ordner_ / "usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0";
    einstecken();
    geraetePfade[1] = verweis_.string();
    leitung->beiAenderung([this] {
      std::lock_guard<std::mutex> sperre(m_);
      ++aenderungen_;
      signal_.notify_all();
    });
  }
  ~SendeleitungTest() override {
    leitung->einrichten(-1, 9600);
    leitung.reset();
    geraetePfade = alt_;
    geraeteZugeordnet = altZugeordnet_;
    std::filesystem::remove_all(ordner_);
  }

  // A new pty behind the link, put there in one rename as udev does.
  void einstecken() {
    pty = std::make_unique<Pty>();
    const auto neu = ordner_ / "neu";
    std::filesystem::create_symlink(pty->pfad(), neu);
    std::filesystem::rename(neu, verweis_);
  }

  // No adapter behind the link: it leads nowhere.
  void herausziehen() {
    std::filesystem::remove(verweis_);
    std::filesystem::create_symlink(ordner_ / "fehlt", verweis_);
    pty.reset();
  }

  void senden(std::uint32_t n) { leitung->senden(alsNachricht(n)); }

  // Waits until the line has reported its n-th change.
  bool aenderung(int n, std::chrono::milliseconds frist = std::chrono::seconds(10)) {
    std::unique_lock<std::mutex> sperre(m_);
    return signal_.wait_for(sperre, frist, [&] { return aenderungen_ >= n; });
  }
  int aenderungen() {
    std::lock_guard<std::mutex> sperre(m_);
    return aenderungen_;
  }

  std::size_t fuellen() { return pty->fuellen(); }

  std::unique_ptr<Pty> pty;
  std::unique_ptr<Sendeleitung> leitung = std::make_unique<Sendeleitung>();

 private:
  std::array<std::string, kAnzahlPorts> alt_;
  std::array<bool, kAnzahlPorts> altZugeordnet_;
  std::filesystem::path ordner_, verweis_;
  std::mutex m_;
  std::condition_variable signal_;
  int aenderungen_ = 0;
};

// The cases the Windows sender is checked on too (tests/wine/port_test.cpp).
class Sendefaelle : public SendeleitungTest, public ::testing::WithParamInterface<Sendefall> {};

TEST_P(Sendefaelle, AsOnWindows) {
  const Sendefall& f = GetParam();
  leitung->einrichten(1, 9600);
  ASSERT_EQ(leitung->zustand().grund, PortGrund::offen);
  const std::size_t voll = f.vollerPort ? fuellen() : 0;
  ::alarm(30);
  for (std::uint32_t n = 1; n <= f.anzahl; ++n) senden(n);
  ::alarm(0);
  EXPECT_EQ(pty->lesen(voll).size(), voll);
  sendefallPruefen(f, pty->lesen(f.anzahl * kNachrichtLaenge, 500ms));
  EXPECT_TRUE(pty->nichtsAngekommen());
}

INSTANTIATE_TEST_SUITE_P(Faelle, Sendefaelle, ::testing::ValuesIn(kSendefaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// With the port open and nothing to send, the sender's thread sleeps: no
// periodic wake-up.
TEST_F(SendeleitungTest, OpenAndIdleTheSenderDoesNotWakeUp) {
  leitung->einrichten(1, 9600);
  senden(1);
  ASSERT_EQ(pty->lesen(5), nachricht(1));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const auto wecker = [] {
    // Every thread but the test's own is the sender's.
    long summe = 0;
    for (const auto& faden : std::filesystem::directory_iterator("/proc/self/task")) {
      if (faden.path().filename() == std::to_string(::getpid())) continue;
      std::ifstream status(faden.path() / "status");
      for (std::string zeile; std::getline(status, zeile);) {
        if (zeile.rfind("voluntary_ctxt_switches:", 0) == 0) summe += std::stol(zeile.substr(24));
      }
    }
    return summe;
  };
  const long vorher = wecker();
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  EXPECT_EQ(wecker(), vorher);
}

TEST_F(SendeleitungTest, PulledOutAndPluggedBackTheLastMessageGoesOutWithoutAWrite) {
  leitung->einrichten(1, 9600);
  senden(1);
  ASSERT_EQ(pty->lesen(5), nachricht(1));

  pty->masterSchliessen();
  ASSERT_TRUE(aenderung(1));
  EXPECT_EQ(leitung->zustand().grund, PortGrund::antwortetNicht);
  senden(2);  // while it is away

  einstecken();
  ASSERT_TRUE(aenderung(2));
  EXPECT_EQ(leitung->zustand().grund, PortGrund::offen);
  EXPECT_EQ(leitung->zustand().pfad, geraetePfade[1]);
  EXPECT_EQ(pty->lesen(5), nachricht(2));
  // The same set-up as the first open.
  termios t{};
  ASSERT_EQ(::tcgetattr(pty->slave(), &t), 0);
  EXPECT_EQ(::cfgetospeed(&t), static_cast<speed_t>(B9600));
  EXPECT_EQ(t.c_oflag & OPOST, 0u);
  int exklusiv = 0;
  ASSERT_EQ(::ioctl(pty->slave(), TIOCGEXCL, &exklusiv), 0);
  EXPECT_EQ(exklusiv, 1);

  senden(3);
  EXPECT_EQ(pty->lesen(5), nachricht(3));
}

// A device the user put behind the port that is missing at set-up is
// awaited like a pulled one: opened with the same set-up once it is there,
// the last message sent at once. A port the user never chose (the built-in
// /dev/ttyS paths, here the same path set without geraetZuordnen) stays
// missing, as before.
TEST_F(SendeleitungTest, ChosenDeviceMissingAtStartIsOpenedWhenItComes) {
  for (const bool zugeordnet : {true, false}) {
    herausziehen();
    if (zugeordnet) {
      ASSERT_TRUE(geraetZuordnen(1, geraetePfade[1]));
    } else {
      geraeteZugeordnet[1] = false;
    }
    const int vorher = aenderungen();
    leitung->einrichten(1, 19200);
    EXPECT_EQ(leitung->zustand().grund, zugeordnet ? PortGrund::erwartet : PortGrund::keinGeraet);
    senden(7);  // the start's message, while nothing is there

    einstecken();
    if (!zugeordnet) {
      EXPECT_FALSE(aenderung(vorher + 1, std::chrono::milliseconds(800)));
      EXPECT_EQ(leitung->zustand().grund, PortGrund::keinGeraet);
      EXPECT_TRUE(pty->lesen(5, std::chrono::milliseconds(100)).empty());
      continue;
    }
    ASSERT_TRUE(aenderung(vorher + 1));
    EXPECT_EQ(leitung->zustand().grund, PortGrund::offen);
    EXPECT_EQ(pty->lesen(5), nachricht(7));
    termios t{};
    ASSERT_EQ(::tcgetattr(pty->slave(), &t), 0);
    EXPECT_EQ(::cfgetospeed(&t), static_cast<speed_t>(B19200));
    int exklusiv = 0;
    ASSERT_EQ(::ioctl(pty->slave(), TIOCGEXCL, &exklusiv), 0);
    EXPECT_EQ(exklusiv, 1);
    senden(8);
    EXPECT_EQ(pty->lesen(5), nachricht(8));
    leitung->einrichten(-1, 9600);
  }
}

TEST_F(SendeleitungTest, EndingWithAMessageWaitingDoesNotHang) {
  leitung->einrichten(1, 9600);
  fuellen();
  for (std::uint32_t n = 1; n <= 3; ++n) senden(n);
  ::alarm(30);
  leitung.reset();
  ::alarm(0);
  leitung = std::make_unique<Sendeleitung>();
}

}  // namespace
