// SPDX-License-Identifier: GPL-3.0-or-later
// The program's assembly as both programs run it: what it builds in which
// order, and what it reports, with a window that writes down each call, the
// real sender line on pseudo-terminals and real files.
#include "ablauf/programm.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "ablauf/sitzung.h"
#include "fenster/form1.h"
#include "steuerport/warteschleife.h"
#include "tests/gemeinsam/beispiel.h"
#include "tests/serial/pty.h"
#include "tests/settings/testordner.h"
#include "texte/fehler.h"

namespace fs = std::filesystem;

namespace {

// A TCP port on 127.0.0.1 that nothing listens on just now.
int freierPort() {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t laenge = sizeof a;
  EXPECT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  EXPECT_EQ(::getsockname(s, reinterpret_cast<sockaddr*>(&a), &laenge), 0);
  ::close(s);
  return ntohs(a.sin_port);
}

// A toolkit that writes down what the assembly asks of it.
class Protokollfenster final : public Programmfenster, public StillesFenster {
 public:
  explicit Protokollfenster(fs::path cfg) : cfg_(std::move(cfg)) {}

  void bauen(Portanschluss& port) override {
    form_.emplace(*this, port);
    protokoll.push_back("bauen");
  }
  void abbauen() override {
    form_.reset();
    protokoll.push_back("abbauen");
  }
  Bedienfeld& bedienfeld() override { return *this; }
  Sitzung& sitzung() override { return form_->sitzung(); }
  void befehl(const std::function<void()>& handler) override {
    try {
      handler();
    } catch (const Fehler& f) {
      protokoll.push_back("Fehler: " + f.meldung().in(Sprache::deutsch));
    }
  }
  void anlaufen() override {
    protokoll.push_back("anlaufen");
    form_->sitzung().starten(cfg_.string());
  }
  // The line's reports from its thread are not part of start-up.
  PortBedienung::ImFenster imFenster() override {
    return [](const std::function<void()>&) {};
  }
  Ereignisquelle& ereignisse() override { return schleife_; }
  void anbieten(Programm& programm) override {
    protokoll.push_back("anbieten");
    lauschtBeimAnbieten = programm.steuerport().lauscht();
  }
  void zeigen() override { protokoll.push_back("zeigen"); }
  void melden(const Meldung& zeile) override {
    protokoll.push_back("melden: " + zeile.in(Sprache::deutsch));
  }
  void antworten(const Bescheid& bescheid) override {
    protokoll.push_back("antworten: " + bescheid.text);
  }
  void portZeigen(bool offen, const Meldung&) override {
    protokoll.push_back(offen ? "Lampe an" : "Lampe aus");
  }

  std::vector<std::string> protokoll;
  bool lauschtBeimAnbieten = false;

 private:
  fs::path cfg_;
  Warteschleife schleife_;
  std::optional<Form1> form_;
};

// vfo.conf and ports.ini in the test's own folder for one test.
class ProgrammTest : public ::testing::Test {
 protected:
  ProgrammTest() {
    if (const char* alt = std::getenv("XDG_CONFIG_HOME")) alt_ = alt;
    ::setenv("XDG_CONFIG_HOME", ordner.pfad().string().c_str(), 1);
    fs::create_directories(ordner.pfad() / "vfo");
  }
  ~ProgrammTest() override {
    alt_ ? ::setenv("XDG_CONFIG_HOME", alt_->c_str(), 1) : ::unsetenv("XDG_CONFIG_HOME");
  }
  fs::path datei(const char* name) const { return ordner.pfad() / "vfo" / name; }
  // A file that is there but cannot be read: a folder in its place.
  std::string unlesbar(const char* name) const {
    fs::create_directory(datei(name));
    return datei(name).string() + " nicht gelesen (";
  }

  PtyPorts ptys;
  Testordner ordner;
  Protokollfenster fenster{ordner.cfg()};

 private:
  std::optional<std::string> alt_;
};

// Both files unreadable: each is reported, ports.ini before anything is
// built, vfo.conf once the first message is out and the lamp is shown;
// the control port, kept on in vfo.conf, listens before the menus are
// offered, and the window is shown last. The defaults hold: COM2 opens.
// The pieces go before the window, the window before the port.
TEST_F(ProgrammTest, BuildsInOneOrderAndReportsWhatItCouldNotRead) {
  const std::string ports = unlesbar("ports.ini");
  const std::string conf = unlesbar("vfo.conf");
  {
    Programm programm(fenster, vorliebenLesen());
    ASSERT_EQ(programm.starten(Aufruf{}), std::nullopt);
    EXPECT_EQ(ptys[1].lesen(5).size(), 5u);
    EXPECT_FALSE(fenster.lauschtBeimAnbieten);  // the defaults: no control port
  }
  const auto& p = fenster.protokoll;
  ASSERT_EQ(p.size(), 8u) << ::testing::PrintToString(p);
  EXPECT_EQ(p[0].rfind("melden: vfo: " + ports, 0), 0u) << p[0];
  EXPECT_EQ(p[1], "bauen");
  EXPECT_EQ(p[2], "anlaufen");
  EXPECT_EQ(p[3], "Lampe an");
  EXPECT_EQ(p[4].rfind("melden: vfo: " + conf, 0), 0u) << p[4];
  EXPECT_EQ(p[5], "anbieten");
  EXPECT_EQ(p[6], "zeigen");
  EXPECT_EQ(p[7], "abbauen");
}

// Readable files report nothing; the control port kept on in vfo.conf
// listens by the time the menus are offered.
TEST_F(ProgrammTest, ReadableFilesReportNothingAndTheStoredControlPortListens) {
  dateiSchreiben(datei("vfo.conf"),
                 "[Steuerport]\nan=true\nport=" + std::to_string(freierPort()) + "\n");
  {
    Programm programm(fenster, vorliebenLesen());
    ASSERT_EQ(programm.starten(Aufruf{}), std::nullopt);
    EXPECT_TRUE(fenster.lauschtBeimAnbieten);
  }
  EXPECT_EQ(fenster.protokoll, (std::vector<std::string>{"bauen", "anlaufen", "Lampe an", "anbieten",
                                                         "zeigen", "abbauen"}));
}

// A --com device that cannot be put behind its port ends the run before
// any window, with the command line's answer and its code.
TEST_F(ProgrammTest, ARefusedComDeviceEndsTheRunBeforeAnyWindow) {
  Aufruf aufruf;
  aufruf.geraete = {{1, ""}};
  {
    Programm programm(fenster, vorliebenLesen());
    EXPECT_EQ(programm.starten(aufruf), std::optional<int>(2));
  }
  ASSERT_EQ(fenster.protokoll.size(), 1u);
  EXPECT_EQ(fenster.protokoll[0].rfind("antworten: ", 0), 0u) << fenster.protokoll[0];
  EXPECT_NE(fenster.protokoll[0].find("--com \"2=\""), std::string::npos) << fenster.protokoll[0];
  EXPECT_TRUE(ptys[1].nichtsAngekommen());
}

}  // namespace
