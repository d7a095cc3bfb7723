// SPDX-License-Identifier: GPL-3.0-or-later
// The CAT port on a pseudo-terminal standing in for one end of a virtual
// pair: commands read and answered, a command over the bound dropped, the
// device awaited when missing and opened again after it went away.
#include "katport/kat_leitung.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <termios.h>

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>

#include "../serial/pty.h"
#include "../steuerport/testnetz.h"
#include "kat/kat_protokoll.h"

namespace {

using namespace std::chrono_literals;

// The window's thread: calls handed to it run when the test lets them.
class Fensterfaden {
 public:
  KatLeitung::ImFenster imFenster() {
    return [this](std::function<void()> aufruf) {
      const std::lock_guard<std::mutex> lock(sperre_);
      aufrufe_.push_back(std::move(aufruf));
      da_.notify_one();
    };
  }
  // Runs the calls until bis() holds or frist has passed.
  bool bis(const std::function<bool()>& bis, std::chrono::milliseconds frist = 5s) {
    const auto ende = std::chrono::steady_clock::now() + frist;
    while (!bis()) {
      std::unique_lock<std::mutex> lock(sperre_);
      if (!da_.wait_until(lock, ende, [this] { return !aufrufe_.empty(); })) return bis();
      auto aufruf = std::move(aufrufe_.front());
      aufrufe_.pop_front();
      lock.unlock();
      aufruf();
    }
    return true;
  }

 private:
  std::mutex sperre_;
  std::condition_variable da_;
  std::deque<std::function<void()>> aufrufe_;
};

class KatSeriell : public ::testing::Test {
 protected:
  KatSeriell() : link(std::filesystem::path(::testing::TempDir()) / "kat-link") {
    std::filesystem::remove(link);
  }
  ~KatSeriell() override { std::filesystem::remove(link); }

  std::unique_ptr<KatLeitung> leitung(std::int32_t baudrate = 38400) {
    return std::make_unique<KatLeitung>(link.string(), baudrate, katProtokoll(modell),
                                        faden.imFenster(), [this] { ++aenderungen; });
  }

  // Sends text from the client's end and reads what comes back, n answers.
  std::string frage(const Pty& pty, const std::string& text, int n) {
    [[maybe_unused]] const ssize_t w = ::write(pty.master(), text.data(), text.size());
    std::string antwort;
    faden.bis(
        [&] {
          pollfd p{pty.master(), POLLIN, 0};
          if (::poll(&p, 1, 0) == 1) {
            char puffer[256];
            const ssize_t r = ::read(pty.master(), puffer, sizeof puffer);
            if (r > 0) antwort.append(puffer, static_cast<std::size_t>(r));
          }
          return std::count(antwort.begin(), antwort.end(), ';') >= n;
        },
        n == 0 ? 300ms : 5s);
    return antwort;
  }

  std::filesystem::path link;
  TestGeraet geraet;
  Funkmodell modell{geraet};
  Fensterfaden faden;
  int aenderungen = 0;
};

// Read and written at the chosen speed, raw 8N1 without flow control;
// commands split over reads and a command over the bound, which is dropped
// while the one after it is answered.
TEST_F(KatSeriell, AnswersCommandsOnTheDevice) {
  const Pty pty;
  std::filesystem::create_symlink(pty.pfad(), link);
  const auto l = leitung(115200);
  ASSERT_TRUE(faden.bis([&] { return l->grund() == PortGrund::offen; }));
  termios t{};
  ASSERT_EQ(::tcgetattr(pty.slave(), &t), 0);
  EXPECT_EQ(::cfgetospeed(&t), B115200);
  EXPECT_EQ(t.c_cflag & (CSTOPB | CRTSCTS), 0u);
  EXPECT_EQ(t.c_iflag & (IXON | IXOFF), 0u);
  EXPECT_EQ(t.c_lflag & (ICANON | ECHO), 0u);

  EXPECT_EQ(frage(pty, "ID;FA;", 2), "ID019;FA00007000000;");
  EXPECT_EQ(frage(pty, "FA000140", 0), "");
  EXPECT_EQ(frage(pty, "74000;FA;", 1), "FA00014074000;");
  EXPECT_EQ(geraet.hz, 14074000);
  EXPECT_EQ(frage(pty, "FA" + std::string(KatLeitung::kBefehlMax + 10, '1') + ";ID;", 1), "ID019;");
  EXPECT_EQ(frage(pty, "XX;", 1), "?;");
  EXPECT_EQ(geraet.hz, 14074000);
}

// A device missing at the start is awaited; one that goes away (the pair's
// other end closed, an adapter pulled) is awaited again and opened anew when
// a device is back behind the same name.
TEST_F(KatSeriell, AMissingOrLostDeviceIsAwaitedAndReopened) {
  const auto l = leitung();
  faden.bis([] { return false; }, 600ms);  // a few looks for it
  EXPECT_EQ(l->grund(), PortGrund::erwartet);
  {
    Pty erste;
    std::filesystem::create_symlink(erste.pfad(), link);
    ASSERT_TRUE(faden.bis([&] { return l->grund() == PortGrund::offen; }));
    EXPECT_EQ(frage(erste, "ID;", 1), "ID019;");
    erste.masterSchliessen();
    ASSERT_TRUE(faden.bis([&] { return l->grund() == PortGrund::erwartet; }));
  }
  std::filesystem::remove(link);
  const Pty zweite;
  std::filesystem::create_symlink(zweite.pfad(), link);
  ASSERT_TRUE(faden.bis([&] { return l->grund() == PortGrund::offen; }));
  EXPECT_EQ(frage(zweite, "FA;", 1), "FA00007000000;");
  EXPECT_GE(aenderungen, 3);
}

// A regular file or a FIFO behind the name is refused and never opened.
TEST_F(KatSeriell, OnlyATerminalIsOpened) {
  { std::FILE* f = std::fopen(link.c_str(), "w"); std::fclose(f); }
  const auto l = leitung();
  EXPECT_TRUE(faden.bis([&] { return l->grund() == PortGrund::keinTerminal; }));
}

}  // namespace
