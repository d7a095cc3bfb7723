// SPDX-License-Identifier: GPL-3.0-or-later
// The control port inside the real window: what a remote command changes is
// on screen when its answer goes out, and a dialog of the operator does not
// stop the answers.
#include <sys/socket.h>
#include <unistd.h>

#include <QPointer>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <atomic>
#include <string>
#include <thread>

#include "app/fenster_geraet.h"
#include "app/rigctl_adresse.h"
#include "app/rigctl_server.h"
#include "app/rigctl_verbindung.h"
#include "dialoge.h"
#include "fenster_fixture.h"
#include "tuning/abstimmwort.h"
#include "tuning/frequenztext.h"
#include "ui/beschriftung.h"

namespace {

class FernsteuerungTest : public FensterTest {
 protected:
  FernsteuerungTest() {
    QTcpServer frei;
    frei.listen(QHostAddress::LocalHost);
    const quint16 port = frei.serverPort();
    frei.close();
    QString fehler;
    EXPECT_TRUE(server.lauschen(QHostAddress::LocalHost, port, fehler)) << fehler.toStdString();
    kunde.connectToHost(QHostAddress::LocalHost, port);
    EXPECT_TRUE(kunde.waitForConnected(5000));
  }

  // Sends a line and waits, with the event loop running, for n answer lines.
  QByteArray frage(const QByteArray& zeile, int n = 1) {
    kunde.write(zeile + "\n");
    QByteArray antwort;
    const bool alle = QTest::qWaitFor([&] {
      while (kunde.canReadLine()) antwort += kunde.readLine();
      return antwort.count('\n') >= n;
    });
    return alle ? antwort : antwort + "(no answer)";
  }

  Nachricht nachrichtSkala(std::int32_t skala) const {
    return nachrichtFuer(vfoFrequenz(skala, true, z.ZfAddieren, z.Zwischenfrequenz));
  }

  FensterGeraet geraet{fenster};
  RigctlServer server{geraet};
  QTcpSocket kunde;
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
  const auto dialoge = mitDialogen([&] { klicken(fenster.Button3); },
                                   {[&](QWidget* dialog) {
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
  std::vector<Dialog> dialoge = mitDialogen([&] { EXPECT_EQ(frage("F 44000001"), "RPRT -1\n"); }, {});
  EXPECT_TRUE(dialoge.empty());
  EXPECT_EQ(skala(), vorher);
  EXPECT_TRUE(port.bytes.empty());
}

// One connection on one end of a socket pair, with a send buffer far
// smaller than its answers; the client is the other end, in a thread of its
// own while the event loop serves.
class RigctlVerbindungTest : public ::testing::Test, public Funkgeraet {
 protected:
  RigctlVerbindungTest() {
    int paar[2];
    EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, paar), 0);
    const int klein = 4096;
    ::setsockopt(paar[0], SOL_SOCKET, SO_SNDBUF, &klein, sizeof klein);
    verbindung = new RigctlVerbindung(paar[0], *this, betriebsart, nullptr);
    kunde = paar[1];
  }
  ~RigctlVerbindungTest() override {
    delete verbindung.data();
    ::close(kunde);
  }

  std::int32_t frequenz() const override { return hz; }
  Frequenzbereich bereich() const override { return {0, 30000000}; }
  void frequenzSetzen(std::int32_t neu) override { hz = neu; }

  // Runs the event loop until the client thread is done, then joins it.
  void bedienen(std::thread& client, const std::atomic<bool>& fertig) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return fertig.load(); }, 20000));
    client.join();
  }

  // Everything the client end receives until the connection ends.
  std::string allesLesen() const {
    std::string alles;
    char puffer[65536];
    for (ssize_t n; (n = ::recv(kunde, puffer, sizeof puffer, 0)) > 0;) alles.append(puffer, n);
    return alles;
  }

  bool senden(const std::string& text) const {
    for (std::size_t ab = 0; ab < text.size();) {
      const ssize_t n = ::send(kunde, text.data() + ab, text.size() - ab, MSG_NOSIGNAL);
      if (n <= 0) return false;
      ab += static_cast<std::size_t>(n);
    }
    return true;
  }

  std::int32_t hz = 7000000;
  RigctlBetriebsart betriebsart;
  QPointer<RigctlVerbindung> verbindung;
  int kunde = -1;
};

// A client that sends many commands before it reads gets every answer, in
// order, although they are far more than the socket holds; then 'q' ends
// the connection once the answers are out.
TEST_F(RigctlVerbindungTest, AnswersWaitForASlowReaderInOrder) {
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
  std::thread client([&] {
    senden(befehle);
    // Reads only once the server has had time to fill the socket.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    erhalten = allesLesen();
    fertig = true;
  });
  bedienen(client, fertig);
  EXPECT_EQ(erhalten.size(), erwartet.size());
  EXPECT_TRUE(erhalten == erwartet);
  EXPECT_EQ(hz, 1000000 + kPaare - 1);
  EXPECT_TRUE(QTest::qWaitFor([&] { return verbindung.isNull(); }, 2000));
}

// Answers the client never reads close its connection once they pass the
// bound, instead of growing without end.
TEST_F(RigctlVerbindungTest, AnswersNeverReadCloseTheConnection) {
  // 9 bytes of answer for every 2 of command: the bound is passed long
  // before the commands are all sent.
  std::string befehle;
  for (std::size_t i = 0; i < RigctlVerbindung::kUngelesenMax / 4; ++i) befehle += "f\n";
  std::atomic<bool> fertig{false};
  bool alleGesendet = true;
  std::thread client([&] {
    alleGesendet = senden(befehle);
    fertig = true;
  });
  // The connection goes first; the client's sending then fails.
  EXPECT_TRUE(QTest::qWaitFor([&] { return verbindung.isNull(); }, 20000));
  bedienen(client, fertig);
  EXPECT_FALSE(alleGesendet);
}

// A client that sends its commands and closes its sending side, as a script
// piping into nc does, gets every answer before the connection ends.
TEST_F(RigctlVerbindungTest, ClientThatStopsSendingGetsItsAnswers) {
  std::atomic<bool> fertig{false};
  std::string erhalten;
  std::thread client([&] {
    senden("F 14074000\nf\n");
    ::shutdown(kunde, SHUT_WR);
    erhalten = allesLesen();
    fertig = true;
  });
  bedienen(client, fertig);
  EXPECT_EQ(erhalten, "RPRT 0\n14074000\n");
  EXPECT_TRUE(QTest::qWaitFor([&] { return verbindung.isNull(); }, 2000));
}

TEST(RigctldAdresse, ValuesOfTheOption) {
  const struct {
    const char* wert;
    const char* adresse;  // nullptr: refused
    quint16 port;
  } faelle[] = {
      {"", "127.0.0.1", 4532},
      {"4533", "127.0.0.1", 4533},
      {"0.0.0.0:4532", "0.0.0.0", 4532},
      {"192.168.1.5:7000", "192.168.1.5", 7000},
      {"localhost:7000", "127.0.0.1", 7000},
      {"[::1]:4532", "::1", 4532},
      {"[::]:4600", "::", 4600},
      {"0", nullptr, 0},
      {"65536", nullptr, 0},
      {"+4532", nullptr, 0},
      {"4532 ", nullptr, 0},
      {"99999999999", nullptr, 0},
      {"abc", nullptr, 0},
      {"::1:4532", nullptr, 0},
      {"[127.0.0.1]:4532", nullptr, 0},
      {"[::1]", nullptr, 0},
      {"127.0.0.1:", nullptr, 0},
      {"host.example:4532", nullptr, 0},
  };
  for (const auto& f : faelle) {
    const auto a = rigctldAdresse(QString::fromLatin1(f.wert));
    if (f.adresse == nullptr) {
      EXPECT_FALSE(a) << f.wert;
      continue;
    }
    ASSERT_TRUE(a) << f.wert;
    EXPECT_EQ(a->adresse, QString::fromLatin1(f.adresse)) << f.wert;
    EXPECT_EQ(a->port, f.port) << f.wert;
  }
}

}  // namespace
