// SPDX-License-Identifier: GPL-3.0-or-later
// The control port inside the real window, in the window's event loop: what
// a remote command changes is on screen when its answer goes out, and a
// dialog of the operator does not stop the answers. The connection rules
// themselves are the core's (tests/steuerport).
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "../steuerport/testnetz.h"
#include "funk/funkmodell.h"
#include "dialoge.h"
#include "fenster_fixture.h"
#include "steuerport/fenster_geraet.h"
#include "steuerport/qt/qt_ereignisquelle.h"
#include "steuerport/server.h"
#include "tuning/abstimmwort.h"
#include "tuning/frequenztext.h"
#include "fenster/qt/beschriftung.h"

namespace {

using namespace std::chrono_literals;

// Sends a line and waits, with the event loop running, for n answer lines.
QByteArray frage(const TestSocket& kunde, const std::string& zeile, int n = 1) {
  kunde.senden(zeile + "\n");
  std::string antwort;
  const bool alle = QTest::qWaitFor([&] {
    antwort += kunde.jetzt();
    return std::count(antwort.begin(), antwort.end(), '\n') >= n;
  });
  return QByteArray::fromStdString(alle ? antwort : antwort + "(no answer)");
}

class FernsteuerungTest : public FensterTest {
 protected:
  FernsteuerungTest() {
    const int port = freierPort();
    Meldung fehler;
    server = Server::lauschen({"127.0.0.1", static_cast<std::uint16_t>(port)}, rigctlProtokoll(modell),
                                    ereignisse, nullptr, fehler);
    EXPECT_NE(server, nullptr) << fehler.wortlaut();
    kunde = verbinden(port);
    EXPECT_TRUE(kunde.gueltig());
  }

  QByteArray frage(const std::string& zeile, int n = 1) { return ::frage(kunde, zeile, n); }

  Nachricht nachrichtSkala(std::int32_t skala) const {
    return nachrichtFuer(vfoFrequenz(skala, true, z.ZfAddieren, z.Zwischenfrequenz));
  }

  FensterGeraet geraet{fenster};

  Funkmodell modell{geraet};
  QtEreignisquelle ereignisse;
  std::unique_ptr<Server> server;
  TestSocket kunde;
};

TEST_F(FernsteuerungTest, RemoteTuningIsShownWhenTheAnswerComes) {
  EXPECT_EQ(frage("F 14074000"), "RPRT 0\n");
  EXPECT_EQ(skala(), skalaText(14074000));
  EXPECT_EQ(vfo(), vfoText(vfoFrequenz(14074000, true, z.ZfAddieren, z.Zwischenfrequenz)));
  EXPECT_EQ(port.nachrichten(), std::vector<Nachricht>{nachrichtSkala(14074000)});
  // Up from there goes on from the remote frequency.
  fenster.abstimmung().hoch();
  EXPECT_EQ(frage("f"), "14074100\n");
}

// While the frequency entry is open, remote commands are answered and shown;
// what the operator then confirms wins, as the last command does.
TEST_F(FernsteuerungTest, AnswersWhileTheEntryDialogIsOpenAndTheOperatorHasTheLastWord) {
  QByteArray imDialog;
  std::string skalaImDialog;
  const auto dialoge = mitDialogen([&] { klicken(fenster.Button3); }, {[&](QWidget* dialog) {
                                     imDialog = frage("F 18068000 f", 2);
                                     skalaImDialog = skala();
                                     eingeben("21074000")(dialog);
                                   }});
  ASSERT_EQ(dialoge.size(), 1u);
  EXPECT_EQ(dialoge[0].titel, "Frequenz");
  EXPECT_EQ(imDialog, "RPRT 0\n18068000\n");
  EXPECT_EQ(skalaImDialog, skalaText(18068000));
  EXPECT_EQ(skala(), skalaText(21074000));
  EXPECT_EQ(port.nachrichten(),
            (std::vector<Nachricht>{nachrichtSkala(18068000), nachrichtSkala(21074000)}));
  EXPECT_EQ(frage("f"), "21074000\n");
}

// Over the limit: refused, no message box (a dialog would fail the test in
// mitDialogen), nothing sent, the dial as it was.
TEST_F(FernsteuerungTest, RefusedFrequencyOpensNoBox) {
  const std::string vorher = skala();
  std::vector<Dialog> dialoge =
      mitDialogen([&] { EXPECT_EQ(frage("F 44000001"), "RPRT -1\n"); }, {});
  EXPECT_TRUE(dialoge.empty());
  EXPECT_EQ(skala(), vorher);
  EXPECT_TRUE(port.bytes.empty());
}

// The window's loop as the server's: what the core's tests check on
// Warteschleife (tests/steuerport) runs here through Qt's notifiers. Answers
// beyond what the sockets hold go out when Qt reports the socket writable,
// and a connection that is done is closed and forgotten.
class QtEreignisquelleTest : public ::testing::Test {
 protected:
  QtEreignisquelleTest() {
    Meldung fehler;
    server = Server::lauschen({"127.0.0.1", 0}, rigctlProtokoll(modell), ereignisse, nullptr, fehler);
    EXPECT_NE(server, nullptr) << fehler.wortlaut();
  }

  TestGeraet geraet;

  Funkmodell modell{geraet};
  QtEreignisquelle ereignisse;
  std::unique_ptr<Server> server;
};

TEST_F(QtEreignisquelleTest, ReadingWaitingWritesAndClosingRunThroughQt) {
  Verbindungspaar paar = verbindungspaar(4096);
  server->annehmen(paar.server);
  const TestSocket kunde = std::move(paar.kunde);
  // About 90 KB of answers: far more than the two small buffers hold.
  std::string befehle;
  for (int i = 0; i < 10000; ++i) befehle += "f\n";
  befehle += "q\n";
  std::atomic<bool> fertig{false};
  std::string erhalten;
  bool ende = false;
  std::thread client([&] {
    kunde.senden(befehle);
    erhalten = kunde.bisEnde(20s, &ende);
    fertig = true;
  });
  EXPECT_TRUE(QTest::qWaitFor([&] { return fertig.load(); }, 30000));
  client.join();
  EXPECT_TRUE(ende);
  std::string erwartet;
  for (int i = 0; i < 10000; ++i) erwartet += std::to_string(geraet.hz) + "\n";
  erwartet += "RPRT 0\n";
  EXPECT_EQ(erhalten.size(), erwartet.size());
  EXPECT_TRUE(erhalten == erwartet);
  EXPECT_TRUE(QTest::qWaitFor([&] { return server->verbindungen() == 0; }, 2000));
}

}  // namespace
