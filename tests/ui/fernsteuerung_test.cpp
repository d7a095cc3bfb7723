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
    server = RigctlServer::lauschen({"127.0.0.1", static_cast<std::uint16_t>(port)}, geraet,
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
  QtEreignisquelle ereignisse;
  std::unique_ptr<RigctlServer> server;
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

// The window's loop as the server's: answers that wait for a slow reader go
// out when Qt reports the socket writable, a half-closed client gets them
// all, and a connection that is done is closed and forgotten.
class QtEreignisquelleTest : public ::testing::Test {
 protected:
  QtEreignisquelleTest() {
    Meldung fehler;
    server = RigctlServer::lauschen({"127.0.0.1", 0}, geraet, ereignisse, nullptr, fehler);
    EXPECT_NE(server, nullptr) << fehler.wortlaut();
  }

  TestSocket kunde(int puffer = 0) {
    Verbindungspaar paar = verbindungspaar(puffer);
    server->annehmen(paar.server);
    return std::move(paar.kunde);
  }

  TestGeraet geraet;
  QtEreignisquelle ereignisse;
  std::unique_ptr<RigctlServer> server;
};

TEST_F(QtEreignisquelleTest, SlowReaderAndHalfClosedClientGetEveryAnswer) {
  const TestSocket langsam = kunde(4096), halb = kunde();
  constexpr int kPaare = 20000;
  std::string befehle, erwartet;
  for (int i = 0; i < kPaare; ++i) {
    befehle += "F " + std::to_string(1000000 + i) + "\nf\n";
    erwartet += "RPRT 0\n" + std::to_string(1000000 + i) + "\n";
  }
  befehle += "q\n";
  erwartet += "RPRT 0\n";
  std::atomic<bool> fertig{false};
  std::string erhalten, halbErhalten;
  bool ende = false, halbEnde = false;
  std::thread client([&] {
    langsam.senden(befehle);
    std::this_thread::sleep_for(300ms);
    erhalten = langsam.bisEnde(20s, &ende);
    halb.senden("f\n");
    halb.sendenBeenden();
    halbErhalten = halb.bisEnde(10s, &halbEnde);
    fertig = true;
  });
  EXPECT_TRUE(QTest::qWaitFor([&] { return fertig.load(); }, 30000));
  client.join();
  EXPECT_TRUE(ende);
  EXPECT_EQ(erhalten.size(), erwartet.size());
  EXPECT_TRUE(erhalten == erwartet);
  EXPECT_TRUE(halbEnde);
  EXPECT_EQ(halbErhalten, std::to_string(1000000 + kPaare - 1) + "\n");
  EXPECT_TRUE(QTest::qWaitFor([&] { return server->verbindungen() == 0; }, 2000));
}

}  // namespace
