// SPDX-License-Identifier: GPL-3.0-or-later
// The control port inside the real window: what a remote command changes is
// on screen when its answer goes out, and a dialog of the operator does not
// stop the answers.
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include "app/fenster_geraet.h"
#include "app/rigctl_adresse.h"
#include "app/rigctl_server.h"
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
