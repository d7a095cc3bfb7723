// SPDX-License-Identifier: GPL-3.0-or-later
// The listening server: its limit of clients, why it cannot listen, and the
// warning for every network.
#include "funk/funkmodell.h"
#include "steuerport/server.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "steuerport/netz.h"
#include "testnetz.h"

namespace {

using namespace std::chrono_literals;

class SteuerportServer : public ::testing::Test {
 protected:
  std::unique_ptr<Server> lauschen(const Lauschadresse& ziel) {
    return Server::lauschen(
        ziel, rigctlProtokoll(modell), schleife, [this] { ++aenderungen; }, fehler);
  }

  TestGeraet geraet;

  Funkmodell modell{geraet};
  Warteschleife schleife;
  Meldung fehler;
  int aenderungen = 0;
};

// Up to the limit every client is served; one more is closed at once and the
// others go on; a freed place can be taken again.
TEST_F(SteuerportServer, ConnectionsBeyondTheLimitAreClosedAtOnce) {
  const int port = freierPort();
  const auto server = lauschen({"127.0.0.1", static_cast<std::uint16_t>(port)});
  ASSERT_NE(server, nullptr) << fehler.in(Sprache::englisch);
  std::vector<TestSocket> kunden;
  // One by one, each taken before the next: the system holds only so many
  // connections that the server has not taken yet.
  for (int i = 0; i < Server::kVerbindungenMax; ++i) {
    kunden.push_back(verbinden(port));
    ASSERT_TRUE(kunden.back().gueltig()) << i;
    ASSERT_TRUE(bedienen(schleife, [&] { return server->verbindungen() == i + 1; })) << i;
  }
  EXPECT_EQ(aenderungen, Server::kVerbindungenMax);
  const TestSocket zuviel = verbinden(port);
  ASSERT_TRUE(zuviel.gueltig());
  bool ende = false;
  EXPECT_TRUE(bedienen(schleife, [&] {
    zuviel.bisEnde(0ms, &ende);
    return ende;
  }));
  EXPECT_EQ(server->verbindungen(), Server::kVerbindungenMax);

  std::string antwort;
  kunden.front().senden("f\n");
  EXPECT_TRUE(bedienen(schleife, [&] {
    return (antwort += kunden.front().jetzt()) == "7000000\n";
  })) << antwort;
  kunden.back() = TestSocket();
  EXPECT_TRUE(bedienen(
      schleife, [&] { return server->verbindungen() == Server::kVerbindungenMax - 1; }));
  const TestSocket nachfolger = verbinden(port);
  nachfolger.senden("v\n");
  antwort.clear();
  EXPECT_TRUE(bedienen(schleife, [&] { return (antwort += nachfolger.jetzt()) == "VFOA\n"; }))
      << antwort;
  EXPECT_EQ(server->verbindungen(), Server::kVerbindungenMax);
}

// What the program printed with QTcpServer for a port that is taken and for
// an address that is not this machine's, in either language.
TEST_F(SteuerportServer, TakenPortAndForeignAddressSayWhy) {
  const TestLauscher belegt;
  EXPECT_EQ(lauschen({"127.0.0.1", static_cast<std::uint16_t>(belegt.port())}), nullptr);
  EXPECT_EQ(fehler, grundMeldung(NetzGrund::adresseBelegt));
  EXPECT_EQ(fehler.in(Sprache::englisch), "The bound address is already in use");
  EXPECT_EQ(fehler.in(Sprache::deutsch), "The bound address is already in use");

  // TEST-NET-1: documentation only, no machine's.
  EXPECT_EQ(lauschen({"192.0.2.1", 4532}), nullptr);
  EXPECT_EQ(fehler, grundMeldung(NetzGrund::adresseNichtVerfuegbar));
  EXPECT_EQ(fehler.in(Sprache::englisch), "The address is not available");
  EXPECT_EQ(aenderungen, 0);
}

TEST_F(SteuerportServer, ReasonsInWords) {
  const std::pair<NetzGrund, const char*> faelle[] = {
      {NetzGrund::adresseBelegt, "The bound address is already in use"},
      {NetzGrund::portBelauscht, "Another socket is already listening on the same port"},
      {NetzGrund::adresseGeschuetzt, "The address is protected"},
      {NetzGrund::adresseNichtVerfuegbar, "The address is not available"},
      {NetzGrund::nichtUnterstuetzt, "Unsupported socket operation"},
      {NetzGrund::protokollFehlt, "Protocol type not supported"},
      {NetzGrund::keineMittel, "Out of resources"},
      {NetzGrund::unbekannt, "Unknown error"},
  };
  for (const auto& [grund, text] : faelle) {
    EXPECT_EQ(grundMeldung(grund).in(Sprache::englisch), text);
    EXPECT_EQ(grundMeldung(grund).in(Sprache::deutsch), text);
  }
}

// Listening on every network says in one line on standard error that anyone
// there can tune; loopback says nothing. Either way the port answers.
TEST_F(SteuerportServer, EveryNetworkIsNamedOnStandardError) {
  for (const char* adresse : {"0.0.0.0", "127.0.0.1"}) {
    const int port = freierPort();
    const Lauschadresse ziel{adresse, static_cast<std::uint16_t>(port)};
    testing::internal::CaptureStderr();
    const auto server = lauschen(ziel);
    const std::string meldung = testing::internal::GetCapturedStderr();
    ASSERT_NE(server, nullptr) << adresse << ": " << fehler.in(Sprache::englisch);
    if (ueberall(ziel)) {
      EXPECT_EQ(meldung, "vfo: Steuerport 0.0.0.0:" + std::to_string(port) +
                             " auf allen Netzen: jeder, der diesen Rechner erreicht, kann den VFO "
                             "abstimmen (ohne Anmeldung)\n");
    } else {
      EXPECT_EQ(meldung, "") << adresse;
    }
    const TestSocket kunde = verbinden(port);
    kunde.senden("F 3573000\n");
    std::string antwort;
    EXPECT_TRUE(bedienen(schleife, [&] { return (antwort += kunde.jetzt()) == "RPRT 0\n"; }))
        << adresse << ": " << antwort;
  }
  EXPECT_EQ(ueberallWarnung({"::", 4532}).in(Sprache::englisch),
            "vfo: control port [::]:4532 on every network: anyone who reaches this computer can "
            "tune the VFO (no log-in)");
}

// The server closes every client when it goes.
TEST_F(SteuerportServer, ClosingTheServerClosesItsClients) {
  const int port = freierPort();
  auto server = lauschen({"127.0.0.1", static_cast<std::uint16_t>(port)});
  ASSERT_NE(server, nullptr);
  const TestSocket kunde = verbinden(port);
  ASSERT_TRUE(bedienen(schleife, [&] { return server->verbindungen() == 1; }));
  server.reset();
  EXPECT_TRUE(kunde.geschlossen());
  EXPECT_FALSE(verbinden(port).gueltig());
}

}  // namespace
