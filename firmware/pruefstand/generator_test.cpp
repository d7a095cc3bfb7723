// SPDX-License-Identifier: GPL-3.0-or-later
// The real program with the virtual generator behind COM2: what the
// operator does (start-up, F3, the entry dialog, the wheel) ends as the
// frequency the simulated DDS or clock chip generates.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "programm_test.h"
#include "tuning/abstimmwort.h"

namespace {

// The virtual generator as a user starts it, its lines read as they come.
class Generator {
 public:
  Generator(const std::string& chip, const std::string& link) {
    int rohr[2];
    if (pipe(rohr) != 0) throw std::runtime_error("pipe");
    pid_ = fork();
    if (pid_ == 0) {
      dup2(rohr[1], STDOUT_FILENO);
      close(rohr[0]);
      close(rohr[1]);
      execl(VFO_GENERATOR, "vfo-generator", "--chip", chip.c_str(), "--link", link.c_str(), nullptr);
      _exit(127);
    }
    close(rohr[1]);
    lesen_ = rohr[0];
  }
  ~Generator() {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    close(lesen_);
  }
  Generator(const Generator&) = delete;
  Generator& operator=(const Generator&) = delete;

  // The next line, empty when none comes within frist.
  std::string zeile(std::chrono::milliseconds frist = std::chrono::seconds(10)) {
    const auto ende = std::chrono::steady_clock::now() + frist;
    for (;;) {
      const auto umbruch = puffer_.find('\n');
      if (umbruch != std::string::npos) {
        std::string z = puffer_.substr(0, umbruch);
        puffer_.erase(0, umbruch + 1);
        return z;
      }
      const auto rest =
          std::chrono::duration_cast<std::chrono::milliseconds>(ende - std::chrono::steady_clock::now());
      pollfd p{lesen_, POLLIN, 0};
      if (rest.count() <= 0 || poll(&p, 1, static_cast<int>(rest.count())) <= 0) return {};
      char teil[256];
      const ssize_t n = read(lesen_, teil, sizeof teil);
      if (n <= 0) return {};
      puffer_.append(teil, static_cast<std::size_t>(n));
    }
  }

 private:
  pid_t pid_ = -1;
  int lesen_ = -1;
  std::string puffer_;
};

std::string gruppiert(long long hz) {
  const std::string ziffern = std::to_string(hz);
  std::string text;
  for (std::size_t i = 0; i < ziffern.size(); ++i) {
    if (i > 0 && (ziffern.size() - i) % 3 == 0) text += '.';
    text += ziffern[i];
  }
  return text;
}

// What the generator prints when the chip makes the VFO frequency: 30 m,
// the built-in IF of 9 MHz added, the built-in clock of 100 MHz.
std::string erwartet(const std::string& chip, std::int32_t skala) {
  const std::uint32_t wort = abstimmwort(skala + 9000000, 100000000);
  const long double hz = static_cast<long double>(wort) * 100000000.0L / 4294967296.0L;
  char text[64];
  if (chip == "si5351") {
    return gruppiert(std::llround(static_cast<double>(hz))) + " Hz  CLK0 ";
  }
  std::snprintf(text, sizeof text, " Hz  Wort 0x%08X", wort);
  return gruppiert(std::llround(static_cast<double>(hz))) + text;
}

// The next line that is not the board's power-up state.
std::string naechsteFrequenz(Generator& g) {
  for (;;) {
    std::string z = g.zeile();
    if (z != "aus" && z != "0 Hz  Wort 0x00000000") return z;
  }
}

struct Fall {
  const char* chip;
  int datenrate;  // index of the speed item, -1: no vfo.cfg (9600 bit/s)
};

class MitGenerator : public ProgrammTest, public ::testing::WithParamInterface<Fall> {};

// vfo.cfg with the built-in values and a speed.
std::string cfgMitGeschwindigkeit(int datenrate) {
  return "Startfrequenz    =10100000\r\nEndfrequenz      =35000000\r\nTaktfrequenz     =100000000\r\n"
         "Zwischenfrequenz =9000000\r\nFrequenz 160m    =1800000\r\nFrequenz 80m     =3500000\r\n"
         "Frequenz 40m     =7000000\r\nFrequenz 30m     =10100000\r\nFrequenz 20m     =14000000\r\n"
         "Frequenz 17m     =18068000\r\nFrequenz 15m     =21000000\r\nFrequenz 12m     =24890000\r\n"
         "Frequenz 10m     =28000000\r\nZF ein           =1\r\nZF-Addition      =15\r\n"
         "Comport          =2\r\nBandschalter     =3\r\nSchrittweite     =3\r\nDatenrate        =" +
         std::to_string(datenrate) + "\r\n";
}

TEST_P(MitGenerator, EveryCommandEndsAsTheFrequencyTheChipGenerates) {
  const Fall f = GetParam();
  if (f.datenrate >= 0) dateiSchreiben(cfg(), cfgMitGeschwindigkeit(f.datenrate));
  const std::string link = (ordner.pfad() / "generator").string();
  Generator generator(f.chip, link);
  ASSERT_NE(generator.zeile().find("vfo --com 2=" + link), std::string::npos);
  // The program starts once the board has booted and shows its power-up
  // state: what reaches a board before it listens is lost, as on the bench.
  const std::string einschalten = generator.zeile();
  ASSERT_TRUE(einschalten == "aus" || einschalten == "0 Hz  Wort 0x00000000") << einschalten;

  VfoLauf::Optionen o = optionen();
  o.argumente = {"--com", "2=" + link};
  VfoLauf vfo(ports, o);
  // The first message, then F3: one step of 100 Hz up.
  EXPECT_EQ(naechsteFrequenz(generator).rfind(erwartet(f.chip, 10100000), 0), 0u);
  const Window w = x.fenster(vfo.pid(), kTitel);
  ASSERT_NE(w, 0u);
  x.taste(w, "F3");
  EXPECT_EQ(naechsteFrequenz(generator).rfind(erwartet(f.chip, 10100100), 0), 0u);

  // The entry dialog: a frequency typed in.
  x.taste(w, "F2");
  const Window dialog = x.fenster(vfo.pid(), "Frequenz");
  ASSERT_NE(dialog, 0u);
  for (const char* ziffer : {"7", "0", "7", "4", "0", "0", "0"}) x.taste(dialog, ziffer);
  x.taste(dialog, "Return");
  EXPECT_EQ(naechsteFrequenz(generator).rfind(erwartet(f.chip, 7074000), 0), 0u);

  // The wheel in the "Frequenz" group beyond the digits: one step a notch.
  constexpr int kZeile = 82;
  constexpr int kGruppeRechts = 40 + 353 - 12;
  x.rad(w, kGruppeRechts, kZeile, 2);
  EXPECT_EQ(naechsteFrequenz(generator).rfind(erwartet(f.chip, 7074100), 0), 0u);
  EXPECT_EQ(naechsteFrequenz(generator).rfind(erwartet(f.chip, 7074200), 0), 0u);
  x.taste(w, "q");
  EXPECT_EQ(vfo.ende(), 0);
}

INSTANTIATE_TEST_SUITE_P(Chips, MitGenerator,
                         ::testing::Values(Fall{"ad9850", -1}, Fall{"si5351", 3}),
                         [](const ::testing::TestParamInfo<Fall>& info) {
                           return std::string(info.param.chip) + "_" +
                                  (info.param.datenrate < 0 ? "9600" : "57600");
                         });

}  // namespace
