// SPDX-License-Identifier: GPL-3.0-or-later
// The control port's state: started, moved and stopped at run time, and the
// line that says what it is doing, in either language.
#include "funk/funkmodell.h"
#include "steuerport/steuerport.h"

#include <gtest/gtest.h>

#include <string>

#include "testnetz.h"

namespace {

using namespace std::chrono_literals;

class SteuerportZustand : public ::testing::Test {
 protected:
  SteuerportZustand() {
    steuerport.beiAenderung(
        [this] { gesehen.push_back(steuerport.zustand().in(Sprache::deutsch)); });
  }

  std::string deutsch() const { return steuerport.zustand().in(Sprache::deutsch); }
  std::string englisch() const { return steuerport.zustand().in(Sprache::englisch); }

  TestGeraet geraet;

  Funkmodell modell{geraet};
  Warteschleife schleife;
  Steuerport steuerport{modell, schleife};
  std::vector<std::string> gesehen;
};

TEST_F(SteuerportZustand, StartedMovedAndStoppedAtRunTime) {
  EXPECT_FALSE(steuerport.an());
  EXPECT_EQ(deutsch(), "Aus: nichts lauscht.");
  EXPECT_EQ(englisch(), "Off: nothing listens.");

  const int p1 = freierPort();
  EXPECT_TRUE(steuerport.starten(std::to_string(p1)));
  EXPECT_TRUE(steuerport.lauscht());
  EXPECT_EQ(steuerport.ziel(), (Lauschadresse{"127.0.0.1", static_cast<std::uint16_t>(p1)}));
  const std::string wo = "127.0.0.1:" + std::to_string(p1);
  EXPECT_EQ(deutsch(), "Lauscht auf " + wo + "; verbundene Programme: 0.");
  EXPECT_EQ(englisch(), "Listening on " + wo + "; programs connected: 0.");

  // The line follows the clients.
  const TestSocket kunde = verbinden(p1);
  ASSERT_TRUE(bedienen(schleife, [&] { return deutsch().ends_with(": 1."); })) << deutsch();
  EXPECT_EQ(gesehen.back(), "Lauscht auf " + wo + "; verbundene Programme: 1.");

  // The same place again: its clients stay.
  EXPECT_TRUE(steuerport.starten("127.0.0.1:" + std::to_string(p1)));
  EXPECT_EQ(deutsch(), "Lauscht auf " + wo + "; verbundene Programme: 1.");

  // Moved: the old port and its clients are closed.
  const int p2 = freierPort();
  EXPECT_TRUE(steuerport.starten("localhost:" + std::to_string(p2)));
  EXPECT_TRUE(kunde.geschlossen());
  EXPECT_FALSE(verbinden(p1).gueltig());
  EXPECT_TRUE(verbinden(p2).gueltig());

  steuerport.anhalten();
  EXPECT_FALSE(steuerport.an());
  EXPECT_FALSE(steuerport.lauscht());
  EXPECT_FALSE(verbinden(p2).gueltig());
  EXPECT_EQ(gesehen.back(), "Aus: nichts lauscht.");
}

// A value that names no address, or a port that is taken: one line on
// standard error, the state says why, and nothing listens.
TEST_F(SteuerportZustand, WhyItCannotListenOnStandardErrorAndInItsLine) {
  spracheSetzen(Sprache::englisch);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(steuerport.starten("127.0.0.1:abc"));
  EXPECT_EQ(
      testing::internal::GetCapturedStderr(),
      "vfo: rigctld port 127.0.0.1:abc not available (not a valid address); going on without it\n");
  spracheSetzen(Sprache::deutsch);
  EXPECT_TRUE(steuerport.an());
  EXPECT_FALSE(steuerport.lauscht());
  EXPECT_EQ(deutsch(), "Kann nicht auf 127.0.0.1:abc lauschen: keine gültige Adresse.");
  EXPECT_EQ(englisch(), "Cannot listen on 127.0.0.1:abc: not a valid address.");

  const TestLauscher belegt;
  const std::string wo = "127.0.0.1:" + std::to_string(belegt.port());
  testing::internal::CaptureStderr();
  EXPECT_FALSE(steuerport.starten(std::to_string(belegt.port())));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "vfo: rigctld-Port " + wo +
                " nicht verfügbar (The bound address is already in use); weiter ohne ihn\n");
  EXPECT_EQ(deutsch(), "Kann nicht auf " + wo + " lauschen: The bound address is already in use.");
  EXPECT_EQ(englisch(), "Cannot listen on " + wo + ": The bound address is already in use.");
  EXPECT_EQ(steuerport.ziel(),
            (Lauschadresse{"127.0.0.1", static_cast<std::uint16_t>(belegt.port())}));

  steuerport.anhalten();
  EXPECT_EQ(deutsch(), "Aus: nichts lauscht.");
}

}  // namespace
