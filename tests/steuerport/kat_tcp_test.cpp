// SPDX-License-Identifier: GPL-3.0-or-later
// The CAT port on TCP: commands end at ';', each client keeps its own state,
// bad input is answered "?;" and the port serves on, a command over the bound
// and a client that never reads cost only that client its connection.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "kat/kat_protokoll.h"
#include "steuerport/server.h"
#include "testnetz.h"

namespace {

using namespace std::chrono_literals;

class KatTcp : public ::testing::Test {
 protected:
  KatTcp() {
    Meldung fehler;
    server = Server::lauschen({"127.0.0.1", 0}, katProtokoll(modell), schleife, nullptr, fehler);
    EXPECT_NE(server, nullptr) << fehler.in(Sprache::englisch);
  }

  TestSocket kunde(int puffer = 0) {
    Verbindungspaar paar = verbindungspaar(puffer);
    server->annehmen(paar.server);
    return std::move(paar.kunde);
  }

  // What the client has after sending text, once it holds n answers (';').
  std::string frage(const TestSocket& k, const std::string& text, int n) {
    k.senden(text);
    std::string antwort;
    bedienen(
        schleife,
        [&] {
          antwort += k.jetzt();
          return std::count(antwort.begin(), antwort.end(), ';') >= n;
        },
        5s);
    return antwort;
  }

  TestGeraet geraet;
  Funkmodell modell{geraet};
  Warteschleife schleife;
  std::unique_ptr<Server> server;
};

// Several commands in one send, a command split over two, line ends between
// commands and commands that get "?;": each answered at once, in order.
TEST_F(KatTcp, CommandsEndAtTheSemicolon) {
  const TestSocket k = kunde();
  EXPECT_EQ(frage(k, "ID;FA;", 2), "ID019;FA00007000000;");
  EXPECT_EQ(frage(k, "F", 0), "");
  EXPECT_EQ(frage(k, "A;\r\nID;", 2), "FA00007000000;ID019;");
  EXPECT_EQ(frage(k, "XY;;FA1;ID\n;", 4), "?;?;?;?;");
  EXPECT_EQ(frage(k, "FA00014074000;FA;", 1), "FA00014074000;");
  EXPECT_EQ(geraet.hz, 14074000);
  // Over the dial's range: refused, the dial stays.
  EXPECT_EQ(frage(k, "FA00030000001;", 1), "?;");
  EXPECT_EQ(geraet.hz, 14074000);
}

// A client that sends a command longer than the bound loses its connection;
// another, connected at the same time, is answered before and after.
TEST_F(KatTcp, ACommandOverTheBoundClosesOnlyItsClient) {
  const TestSocket lang = kunde();
  const TestSocket ehrlich = kunde();
  EXPECT_EQ(frage(ehrlich, "ID;", 1), "ID019;");
  lang.senden("FA" + std::string(Verbindung::kZeileMax + 1, '1'));
  EXPECT_TRUE(bedienen(schleife, [&] { return server->verbindungen() == 1; }, 5s));
  EXPECT_TRUE(lang.geschlossen());
  EXPECT_EQ(frage(ehrlich, "FA;", 1), "FA00007000000;");
}

// A client that floods the port and never reads: its unread answers pass
// the bound and close it, while a client polling beside it is answered each
// time.
TEST_F(KatTcp, AClientThatNeverReadsHoldsUpNobody) {
  const TestSocket flut = kunde(4096);
  const TestSocket ehrlich = kunde();
  std::atomic<bool> flutFertig{false}, ehrlichFertig{false};
  bool gescheitert = false;
  std::thread flutend([&] {
    const std::string befehle(64 * 1024, ';');  // "?;" for each
    for (int i = 0; i < 1000 && !gescheitert; ++i) gescheitert = !flut.senden(befehle);
    flutFertig = true;
  });
  int beantwortet = 0;
  std::thread pollend([&] {
    while (!flutFertig) {
      ehrlich.senden("ID;");
      std::string antwort;
      const auto frist = std::chrono::steady_clock::now() + 5s;
      while (antwort.size() < 6 && std::chrono::steady_clock::now() < frist) {
        antwort += ehrlich.jetzt();
      }
      if (antwort != "ID019;") break;
      ++beantwortet;
      std::this_thread::sleep_for(10ms);
    }
    ehrlichFertig = true;
  });
  EXPECT_TRUE(bedienen(schleife, [&] { return flutFertig && ehrlichFertig; }, 30s));
  flutend.join();
  pollend.join();
  EXPECT_TRUE(gescheitert);
  EXPECT_GT(beantwortet, 0);
  EXPECT_EQ(server->verbindungen(), 1);
  EXPECT_EQ(frage(ehrlich, "FA;", 1), "FA00007000000;");
}

}  // namespace
