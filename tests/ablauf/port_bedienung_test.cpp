// SPDX-License-Identifier: GPL-3.0-or-later
// The port's state as the window and standard error get it, with the real
// sender line on pseudo-terminals and a window that takes notes.
#include "ablauf/port_bedienung.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include <stdlib.h>
#include <termios.h>

#include "ablauf/port_senke.h"
#include "ablauf/sitzung.h"
#include "tests/gemeinsam/beispiel.h"
#include "tests/serial/pty.h"
#include "tests/settings/testordner.h"
#include "settings/vorlieben.h"

namespace {

// Shows nothing but the port, and keeps what it was shown.
class Lampenfenster final : public StillesFenster {
 public:
  struct Lampe {
    bool offen;
    std::string text;
  };
  void portZeigen(bool offen, const Meldung& text) override {
    lampen.push_back({offen, text.in(Sprache::deutsch)});
    englisch = text.in(Sprache::englisch);
  }
  void titelSetzen(const std::string& text) override { titel = text; }

  std::vector<Lampe> lampen;
  std::string englisch;  // the last lamp's text in English
  std::string titel;
};

// The window's thread as the test runs it: calls handed over from any
// thread wait until the test runs them.
class Fensterfaden {
 public:
  PortBedienung::ImFenster einreihen() {
    return [this](std::function<void()> aufruf) {
      std::lock_guard<std::mutex> sperre(m_);
      warten_.push_back(std::move(aufruf));
      signal_.notify_all();
    };
  }
  // Waits for at least one call, then runs what is there.
  bool abarbeiten() {
    std::deque<std::function<void()>> jetzt;
    {
      std::unique_lock<std::mutex> sperre(m_);
      if (!signal_.wait_for(sperre, std::chrono::seconds(10), [&] { return !warten_.empty(); }))
        return false;
      jetzt.swap(warten_);
    }
    for (auto& aufruf : jetzt) aufruf();
    return true;
  }

 private:
  std::mutex m_;
  std::condition_variable signal_;
  std::deque<std::function<void()>> warten_;
};

class PortBedienungTest : public ::testing::Test {
 protected:
  PortBedienungTest() : altZugeordnet_(geraeteZugeordnet) {}
  ~PortBedienungTest() override {
    senke.leitung().einrichten(-1, 9600);
    geraeteZugeordnet = altZugeordnet_;
  }

  std::string gestartet() {
    testing::internal::CaptureStderr();
    bedienung.starten();
    return testing::internal::GetCapturedStderr();
  }

  PtyPorts ptys;
  Testordner ordner;
  Lampenfenster fenster;
  PortSenke senke;
  Sitzung sitzung{fenster, senke};
  Fensterfaden faden;
  PortBedienung bedienung{senke.leitung(), sitzung, fenster, faden.einreihen()};

 private:
  std::array<bool, kAnzahlPorts> altZugeordnet_;
};

// At start the line goes to standard error only for a port that was chosen
// and is not open; the window shows the state in every case.
TEST_F(PortBedienungTest, StartSaysOnlyWhatKeepsAChosenPortShut) {
  const std::string fehlt = (ordner.pfad() / "fehlt").string();
  struct Fall {
    const char* was;
    std::function<void()> einrichten;
    bool offen;
    std::string text;
  };
  const Fall faelle[] = {
      {"COM2 open", [&] { senke.einrichten(1, 9600); }, true,
       "COM2 (" + ptys[1].pfad() + ") ist offen"},
      {"no port chosen", [&] { senke.einrichten(-1, 9600); }, false, ""},
      {"COM1 with no such device",
       [&] {
         geraetePfade[0] = fehlt;
         senke.einrichten(0, 9600);
       },
       false, "COM1 (" + fehlt + ") ist nicht offen: kein solches Gerät"},
      {"COM3's chosen device not plugged in",
       [&] {
         ASSERT_TRUE(geraetZuordnen(2, fehlt));
         senke.einrichten(2, 9600);
       },
       false,
       "COM3 (" + fehlt +
           ") ist nicht offen: kein solches Gerät; wird geöffnet, sobald es angesteckt ist"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    fenster.lampen.clear();
    f.einrichten();
    const std::string gesagt = gestartet();
    ASSERT_EQ(fenster.lampen.size(), 1u);
    EXPECT_EQ(fenster.lampen[0].offen, f.offen);
    if (!f.text.empty()) {
      EXPECT_EQ(fenster.lampen[0].text, f.text);
    }
    const bool still = f.offen || f.text.empty();
    EXPECT_EQ(gesagt, still ? "" : "vfo: " + f.text + "\n");
  }
}

// The line reports a lost port from its own thread: the window hears of it
// only in its own, and standard error says it as well.
TEST_F(PortBedienungTest, APortLostLaterIsShownInTheWindowsThreadAndSaid) {
  senke.einrichten(1, 9600);
  EXPECT_EQ(gestartet(), "");
  senke.senden(Abstimmnachricht{1, 2, 3, 4, 0x50});
  ASSERT_EQ(ptys[1].lesen(5).size(), 5u);

  ptys[1].masterSchliessen();
  testing::internal::CaptureStderr();
  const auto vorher = fenster.lampen.size();
  ASSERT_TRUE(faden.abarbeiten());
  const std::string gesagt = testing::internal::GetCapturedStderr();
  ASSERT_EQ(fenster.lampen.size(), vorher + 1);
  EXPECT_FALSE(fenster.lampen.back().offen);
  EXPECT_EQ(fenster.lampen.back().text.rfind("COM2 (" + ptys[1].pfad() + ") ist nicht offen: ", 0),
            0u)
      << fenster.lampen.back().text;
  EXPECT_EQ(gesagt, "vfo: " + fenster.lampen.back().text + "\n");
}

// A new device behind the port in use takes over at once with the dial's
// message; one behind another port waits for the next start.
TEST_F(PortBedienungTest, ANewDeviceForThePortInUseTakesTheDialsMessageAtOnce) {
  sitzung.starten(ordner.cfg().string());  // no file: COM2 at 9600 bit/s
  const auto erste = ptys[1].lesen(5);
  ASSERT_EQ(erste.size(), 5u);
  EXPECT_EQ(gestartet(), "");

  fenster.lampen.clear();
  testing::internal::CaptureStderr();
  bedienung.geraetZuordnen(3, ptys[3].pfad());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(fenster.lampen.empty());
  EXPECT_EQ(geraetePfad(3), ptys[3].pfad());
  EXPECT_TRUE(ptys[3].nichtsAngekommen());

  testing::internal::CaptureStderr();
  bedienung.geraetZuordnen(1, ptys[2].pfad());
  const std::string text = "COM2 (" + ptys[2].pfad() + ") ist offen";
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "vfo: " + text + "\n");
  ASSERT_EQ(fenster.lampen.size(), 1u);
  EXPECT_TRUE(fenster.lampen[0].offen);
  EXPECT_EQ(fenster.lampen[0].text, text);
  EXPECT_EQ(ptys[2].lesen(5), erste);
  EXPECT_TRUE(ptys[1].nichtsAngekommen());
}

// The speed the program set on a pty, read on the test's own slave.
speed_t geschwindigkeit(const Pty& pty) {
  termios t{};
  ::tcgetattr(pty.slave(), &t);
  return ::cfgetospeed(&t);
}

// A port or speed chosen waits for the next start, as it always did: the
// line, the title and the port stay, and the lamp and standard error say
// what the next start will set up. With "at once" (kept in vfo.conf) the
// port is set up anew at the choice and the dial's message goes out there;
// switched on, it sets up a choice that was waiting.
TEST_F(PortBedienungTest, AChoiceWaitsForTheNextStartAndSaysSoOrIsSetUpAtOnce) {
  ::setenv("XDG_CONFIG_HOME", ordner.pfad().c_str(), 1);
  sitzung.starten(ordner.cfg().string());  // no file: COM2 at 9600 bit/s
  const auto erste = ptys[1].lesen(5);
  ASSERT_EQ(erste.size(), 5u);
  EXPECT_EQ(gestartet(), "");
  const std::string com2 = "COM2 (" + ptys[1].pfad() + ") ist offen";
  const std::string titel = fenster.titel;

  testing::internal::CaptureStderr();
  sitzung.portWaehlen(3);
  sitzung.geschwindigkeitWaehlen(1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "vfo: " + com2 + "; COM 4 / 9600 ab dem nächsten Start\n" + "vfo: " + com2 +
                "; COM 4 / 19200 ab dem nächsten Start\n");
  ASSERT_FALSE(fenster.lampen.empty());
  EXPECT_TRUE(fenster.lampen.back().offen);
  EXPECT_EQ(fenster.lampen.back().text, com2 + "; COM 4 / 19200 ab dem nächsten Start");
  EXPECT_EQ(fenster.englisch,
            "COM2 (" + ptys[1].pfad() + ") is open; COM 4 / 19200 from the next start");
  EXPECT_EQ(fenster.titel, titel);
  EXPECT_EQ(geschwindigkeit(ptys[1]), B9600);
  EXPECT_TRUE(ptys[3].nichtsAngekommen());
  EXPECT_TRUE(ptys[1].nichtsAngekommen());

  // Back to what is set up: the lamp as at start, nothing more to say.
  sitzung.portWaehlen(1);
  testing::internal::CaptureStderr();
  sitzung.geschwindigkeitWaehlen(0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(fenster.lampen.back().text, com2);

  // At once: each choice sets the port up anew, title and lamp follow.
  bedienung.sofortSchalten(true);
  EXPECT_NE(dateiLesen(vorliebenDatei()).find("portsofort=true"), std::string::npos);
  EXPECT_TRUE(vorliebenLesen().portSofort);
  EXPECT_TRUE(ptys[1].nichtsAngekommen());  // nothing was waiting
  sitzung.portWaehlen(3);
  EXPECT_EQ(ptys[3].lesen(5), erste);
  EXPECT_EQ(geschwindigkeit(ptys[3]), B9600);
  testing::internal::CaptureStderr();
  sitzung.geschwindigkeitWaehlen(1);
  const std::string com4 = "COM4 (" + ptys[3].pfad() + ") ist offen";
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "vfo: " + com4 + "\n");
  EXPECT_EQ(ptys[3].lesen(5), erste);
  EXPECT_EQ(geschwindigkeit(ptys[3]), B19200);
  EXPECT_EQ(fenster.titel, "VFO (QWIRP)    COM 4 /19200");
  EXPECT_TRUE(fenster.lampen.back().offen);
  EXPECT_EQ(fenster.lampen.back().text, com4);
  EXPECT_TRUE(ptys[1].nichtsAngekommen());

  // Off, a choice waits; on again, it is set up there and then.
  bedienung.sofortSchalten(false);
  EXPECT_FALSE(vorliebenLesen().portSofort);
  sitzung.portWaehlen(2);
  EXPECT_TRUE(ptys[2].nichtsAngekommen());
  bedienung.sofortSchalten(true);
  EXPECT_EQ(ptys[2].lesen(5), erste);
  EXPECT_EQ(geschwindigkeit(ptys[2]), B19200);
  EXPECT_EQ(fenster.titel, "VFO (QWIRP)    COM 3 /19200");
  ::unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
