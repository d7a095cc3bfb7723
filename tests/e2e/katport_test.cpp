// SPDX-License-Identifier: GPL-3.0-or-later
// The CAT port of the real program as station software meets it: Hamlib's
// own Kenwood backends (TS-2000, TS-480) on one end of a socat pty pair and
// on TCP, the tuning messages read from the pty that stands in for COM2.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "hamlib_kunden.h"
#include "programm_test.h"
#include "tcp_kunde.h"
#include "vfo_lauf.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;

// A linked pty pair, as a user makes one for station software: vfo opens
// a, the client b.
class SocatPaar {
 public:
  explicit SocatPaar(const std::filesystem::path& ordner) : a(ordner / "a"), b(ordner / "b") {
    const std::string ende1 = "pty,raw,echo=0,link=" + a.string();
    const std::string ende2 = "pty,raw,echo=0,link=" + b.string();
    char* argv[] = {const_cast<char*>("socat"), const_cast<char*>(ende1.c_str()),
                    const_cast<char*>(ende2.c_str()), nullptr};
    if (::posix_spawnp(&pid_, "socat", nullptr, nullptr, argv, environ) != 0) pid_ = -1;
    for (int i = 0; i < 100 && !(std::filesystem::exists(a) && std::filesystem::exists(b)); ++i) {
      std::this_thread::sleep_for(50ms);
    }
  }
  ~SocatPaar() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  bool bereit() const { return pid_ > 0 && std::filesystem::exists(a) && std::filesystem::exists(b); }

  std::filesystem::path a, b;

 private:
  pid_t pid_ = -1;
};

class KatPort : public ProgrammTest {
 protected:
  // Starts vfo with the CAT port on the pair's end a and on a free TCP port;
  // waits for the first tuning message and for the TCP port.
  void starten() {
    ASSERT_TRUE(paar.bereit());
    port = freierPort();
    auto o = optionen();
    o.argumente = {"--cat=" + paar.a.string(), "--cat-tcp=" + std::to_string(port)};
    vfo = std::make_unique<VfoLauf>(ports, o);
    ASSERT_EQ(ports[1].lesen(5), nachrichtFuer(10100000));
    ASSERT_TRUE(lauschtBinnen(port));
  }

  TempOrdner paarOrdner;
  SocatPaar paar{paarOrdner.pfad()};
  int port = 0;
  std::unique_ptr<VfoLauf> vfo;
};

// TS-2000 and TS-480 over the pty pair: read and set the frequency (20 m,
// IF subtracted; one hertz over the limit refused, nothing sent), the mode, the VFO and split;
// with split on, a reported transmit puts the generator on VFO B's frequency
// and receive puts it back on the dial.
TEST_F(KatPort, HamlibKenwoodBackendsOnThePtyPair) {
  starten();
  for (const auto& [modell, dial] : {std::pair{2014, 14074000}, std::pair{2028, 14070000}}) {
    const std::string b = paar.b.string();
    const std::string hz = std::to_string(dial);
    EXPECT_EQ(kenwoodRigctl(modell, b, "V VFOA F " + hz + " f"), hz + "\n") << modell;
    EXPECT_EQ(ports[1].lesen(5), nachrichtFuer(dial, false)) << modell;
    // Refused: Hamlib's Kenwood backends report no error for a "?;" to FA,
    // but the dial stays and nothing is sent. Between the bands the 20 m
    // item stays, so its limit is the VFO's limit plus the IF.
    EXPECT_EQ(kenwoodRigctl(modell, b, "F " + std::to_string(kObereGrenze + 2 * 9000000 + 1) + " f"),
              hz + "\n")
        << modell;
    EXPECT_TRUE(ports[1].alles().empty()) << modell;
    EXPECT_EQ(kenwoodRigctl(modell, b, "M USB 2400 m"), "USB\n2400\n") << modell;
    EXPECT_EQ(kenwoodRigctl(modell, b, "V VFOB v V VFOA v"), "VFOB\nVFOA\n") << modell;
    // Split in one session: the generator on VFO B's frequency while the
    // client transmits, then back on the dial.
    EXPECT_EQ(kenwoodRigctl(modell, b, "S 1 VFOB I 14076000 s i T 1 t T 0 t"),
              "1\nVFOB\n14076000\n1\n0\n")
        << modell;
    EXPECT_EQ(ports[1].lesen(5), nachrichtFuer(14076000, false)) << modell;
    EXPECT_EQ(ports[1].lesen(5), nachrichtFuer(dial, false)) << modell;
    // The TS-480 backend's checks after RX may send the dial's message again
    // (two more with Hamlib 4.5.4); the generator ends on the dial either way.
    const auto rest = ports[1].alles();
    if (modell == 2014) EXPECT_TRUE(rest.empty()) << rest.size() << " bytes more";
    if (!rest.empty()) {
      const auto n = nachrichtFuer(dial, false);
      ASSERT_GE(rest.size(), n.size());
      EXPECT_TRUE(std::equal(n.begin(), n.end(), rest.end() - static_cast<std::ptrdiff_t>(n.size())));
    }
    EXPECT_EQ(kenwoodRigctl(modell, b, "S 0 VFOA s"), "0\nVFOA\n") << modell;
  }
}

// The same backends over TCP, and the pty pair telling the same story.
TEST_F(KatPort, HamlibKenwoodBackendsOnTcp) {
  starten();
  const std::string ziel = "127.0.0.1:" + std::to_string(port);
  EXPECT_EQ(kenwoodRigctl(2014, ziel, "F 7074000 f"), "7074000\n");
  EXPECT_EQ(ports[1].lesen(5), nachrichtFuer(7074000));
  EXPECT_EQ(kenwoodRigctl(2028, ziel, "F " + std::to_string(kObereGrenze + 1) + " f"),
            "7074000\n");
  EXPECT_EQ(kenwoodRigctl(2028, ziel, "M LSB 2400 m"), "LSB\n2400\n");
  // Another client on the pty pair sees the same radio.
  EXPECT_EQ(kenwoodRigctl(2028, paar.b.string(), "f m").substr(0, 12), "7074000\nLSB\n");
  EXPECT_TRUE(ports[1].alles().empty());
}

}  // namespace
