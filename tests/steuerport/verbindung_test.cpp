// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of one connection, each client on a loopback connection whose
// server end the server takes over; the client in a thread of its own while
// the test's thread runs the server's loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "funk/funkmodell.h"
#include "steuerport/server.h"
#include "testnetz.h"

namespace {

using namespace std::chrono_literals;

// The loop, counting how often the server asks to hear when a socket can
// take more: each time answers had to wait.
class ZaehlendeQuelle final : public Ereignisquelle {
 public:
  explicit ZaehlendeQuelle(Warteschleife& schleife) : schleife_(schleife) {}
  void beobachten(Socket s, bool lesen, bool schreiben, Ereignisziel& ziel) override {
    schreibWuensche += schreiben;
    schleife_.beobachten(s, lesen, schreiben, ziel);
  }
  void vergessen(Socket s) override { schleife_.vergessen(s); }

  int schreibWuensche = 0;

 private:
  Warteschleife& schleife_;
};

class SteuerportVerbindung : public ::testing::Test {
 protected:
  SteuerportVerbindung() {
    Meldung fehler;
    server = Server::lauschen({"127.0.0.1", 0}, rigctlProtokoll(modell), quelle, nullptr, fehler);
    EXPECT_NE(server, nullptr) << fehler.in(Sprache::englisch);
  }

  // A client whose connection the server has taken; small buffers make its
  // answers wait in the server.
  TestSocket kunde(int puffer = 0) {
    Verbindungspaar paar = verbindungspaar(puffer);
    server->annehmen(paar.server);
    return std::move(paar.kunde);
  }

  // Runs the loop until the client thread is done, then joins it.
  void bedienenBis(std::thread& client, const std::atomic<bool>& fertig) {
    EXPECT_TRUE(bedienen(schleife, [&] { return fertig.load(); }));
    client.join();
  }

  bool alleZu() {
    return bedienen(
        schleife, [&] { return server->verbindungen() == 0; }, 5s);
  }

  // A line and its answer of n lines, the loop running meanwhile.
  std::string frage(const TestSocket& k, const std::string& zeile, int n = 1) {
    k.senden(zeile + "\n");
    std::string antwort;
    bedienen(
        schleife,
        [&] {
          antwort += k.jetzt();
          return std::count(antwort.begin(), antwort.end(), '\n') >= n;
        },
        5s);
    return antwort;
  }

  TestGeraet geraet;

  Funkmodell modell{geraet};
  Warteschleife schleife;
  ZaehlendeQuelle quelle{schleife};
  std::unique_ptr<Server> server;
};

// A client that sends many commands before it reads gets every answer, in
// order, although they are far more than the sockets hold; then 'q' ends
// the connection once the answers are out.
TEST_F(SteuerportVerbindung, AnswersWaitForASlowReaderInOrder) {
  const TestSocket k = kunde(4096);
  constexpr int kPaare = 20000;
  std::string befehle, erwartet;
  for (int i = 0; i < kPaare; ++i) {
    befehle += "F " + std::to_string(1000000 + i) + "\nf\n";
    erwartet += "RPRT 0\n" + std::to_string(1000000 + i) + "\n";
  }
  befehle += "q\n";
  erwartet += "RPRT 0\n";
  std::atomic<bool> fertig{false};
  std::string erhalten;
  bool ende = false;
  std::thread client([&] {
    k.senden(befehle);
    // Reads only once the server has had time to fill the sockets.
    std::this_thread::sleep_for(300ms);
    erhalten = k.bisEnde(20s, &ende);
    fertig = true;
  });
  bedienenBis(client, fertig);
  EXPECT_TRUE(ende);
  EXPECT_EQ(erhalten.size(), erwartet.size());
  EXPECT_TRUE(erhalten == erwartet);
  EXPECT_EQ(geraet.hz, 1000000 + kPaare - 1);
  EXPECT_GT(quelle.schreibWuensche, 0);  // the answers did wait
  EXPECT_TRUE(alleZu());
}

// Answers the client never reads close its connection once they pass the
// bound, instead of growing without end; the client's sending then fails.
TEST_F(SteuerportVerbindung, AnswersNeverReadCloseTheConnection) {
  const TestSocket k = kunde(4096);
  // 8 bytes of answer for every 2 of command: the bound is passed long
  // before the commands are all sent.
  std::string befehle;
  for (std::size_t i = 0; i < Verbindung::kUngelesenMax / 8; ++i) befehle += "f\n";
  std::atomic<bool> fertig{false};
  bool gescheitert = false;
  std::thread client([&] {
    for (int i = 0; i < 64 && !gescheitert; ++i) gescheitert = !k.senden(befehle);
    fertig = true;
  });
  bedienenBis(client, fertig);
  EXPECT_TRUE(gescheitert);
  EXPECT_EQ(server->verbindungen(), 0);
}

// A client that sends its commands and closes its sending side, as a script
// piping into nc does, gets every answer before the connection ends.
TEST_F(SteuerportVerbindung, ClientThatStopsSendingGetsItsAnswers) {
  const TestSocket k = kunde();
  std::atomic<bool> fertig{false};
  std::string erhalten;
  bool ende = false;
  std::thread client([&] {
    k.senden("F 14074000\nf\n");
    k.sendenBeenden();
    erhalten = k.bisEnde(10s, &ende);
    fertig = true;
  });
  bedienenBis(client, fertig);
  EXPECT_EQ(erhalten, "RPRT 0\n14074000\n");
  EXPECT_TRUE(ende);
  EXPECT_TRUE(alleZu());
}

// A line over 4 KiB closes its client and no other, complete or not; a
// command whose line end never comes is not run.
TEST_F(SteuerportVerbindung, LongLineClosesOnlyItsClientAndHalfLinesNeverRun) {
  const TestSocket andere = kunde();
  {
    const TestSocket lang = kunde();
    ASSERT_TRUE(lang.senden(std::string(5000, 'f') + "\n"));
    bool ende = false;
    std::string antwort;
    bedienen(schleife, [&] {
      antwort += lang.bisEnde(0ms, &ende);
      return ende;
    });
    EXPECT_TRUE(ende);
    EXPECT_EQ(antwort, "");
  }
  {
    const TestSocket flut = kunde();
    ASSERT_TRUE(flut.senden(std::string(Verbindung::kZeileMax + 1, 'F')));
    bool ende = false;
    bedienen(schleife, [&] {
      flut.bisEnde(0ms, &ende);
      return ende;
    });
    EXPECT_TRUE(ende);
  }
  {
    const TestSocket halb = kunde();
    EXPECT_EQ(frage(halb, "f"), "7000000\n");
    halb.senden("F 3500000");  // and hangs up
  }
  EXPECT_TRUE(bedienen(schleife, [&] { return server->verbindungen() == 1; }));
  EXPECT_EQ(frage(andere, "f"), "7000000\n");
  EXPECT_EQ(geraet.hz, 7000000);
}

// q is answered, then the connection ends; what follows it is not run.
TEST_F(SteuerportVerbindung, QuitClosesAfterTheAnswersOwed) {
  const TestSocket k = kunde();
  k.senden("F 3573000\nq\nF 7074000\n");
  std::string erhalten;
  bool ende = false;
  EXPECT_TRUE(bedienen(schleife, [&] {
    erhalten += k.bisEnde(0ms, &ende);
    return ende;
  }));
  EXPECT_EQ(erhalten, "RPRT 0\nRPRT 0\n");
  EXPECT_EQ(geraet.hz, 3573000);
  EXPECT_TRUE(alleZu());
}

// Each client has its own answer prefix; the mode is the rig's, one for all.
TEST_F(SteuerportVerbindung, EveryClientItsOwnSeparatorAndOneModeForAll) {
  const TestSocket a = kunde(), b = kunde();
  EXPECT_EQ(frage(a, ";", 0), "");  // a prefix at the end waits for the next line
  EXPECT_EQ(frage(b, "f"), "7000000\n");
  EXPECT_EQ(frage(a, "f"), "get_freq:;Frequency: 7000000;RPRT 0\n");
  EXPECT_EQ(frage(b, "+M CW 500", 2), "set_mode: CW 500\nRPRT 0\n");
  EXPECT_EQ(frage(a, "m", 2), "CW\n500\n");
}

}  // namespace
