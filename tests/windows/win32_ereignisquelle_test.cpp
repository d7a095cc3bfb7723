// SPDX-License-Identifier: GPL-3.0-or-later
// The control port's loop in vfo.exe: Winsock's messages to a hidden window,
// each turned into a look at what the socket is ready for. Loopback
// connections, the messages pumped as the window's loop (or a dialog's)
// pumps them.
#include <winsock2.h>  // before windows.h

#include "steuerport/win32/win32_ereignisquelle.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "../steuerport/testnetz.h"
#include "steuerport/netz.h"

namespace {

using namespace std::chrono_literals;

// Dispatches the thread's messages until bis holds or frist has passed.
bool pumpen(const std::function<bool()>& bis, std::chrono::milliseconds frist = 5s) {
  const auto ende = std::chrono::steady_clock::now() + frist;
  while (!bis()) {
    if (std::chrono::steady_clock::now() >= ende) return false;
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
  return true;
}

class Ziel final : public Ereignisziel {
 public:
  void bereit(Socket s, bool lesbar, bool schreibbar) override { bei(s, lesbar, schreibbar); }
  std::function<void(Socket, bool, bool)> bei;
};

std::string alles(Socket s) {
  std::string text;
  char puffer[256];
  for (std::ptrdiff_t n; (n = netzLesen(s, puffer, sizeof puffer)) > 0;) text.append(puffer, n);
  return text;
}

class SteuerportWin32Quelle : public ::testing::Test {
 protected:
  ~SteuerportWin32Quelle() override { netzSchliessen(paar.server); }

  Win32Ereignisquelle quelle;
  Verbindungspaar paar = verbindungspaar();
  Ziel ziel;
};

// What arrives is reported, what can be written is reported at once (Winsock
// alone would say so only after a send found the socket full), and nothing
// once the socket is forgotten.
TEST_F(SteuerportWin32Quelle, ReportsWhatIsReadyAndNothingOnceForgotten) {
  std::string gelesen;
  int schreibbar = 0;
  ziel.bei = [&](Socket s, bool l, bool w) {
    EXPECT_EQ(s, paar.server);
    if (l) gelesen += alles(s);
    schreibbar += w;
  };
  quelle.beobachten(paar.server, true, false, ziel);
  ASSERT_TRUE(paar.kunde.senden("F 14074000\n"));
  EXPECT_TRUE(pumpen([&] { return gelesen == "F 14074000\n"; })) << gelesen;
  EXPECT_EQ(schreibbar, 0);

  quelle.beobachten(paar.server, true, true, ziel);
  EXPECT_TRUE(pumpen([&] { return schreibbar > 0; }));

  quelle.vergessen(paar.server);
  ASSERT_TRUE(paar.kunde.senden("f\n"));
  const int vorher = schreibbar;
  EXPECT_FALSE(pumpen([&] { return gelesen.size() > 11 || schreibbar > vorher; }, 300ms));
}

// A message for a socket whose report is still running (a dialog's loop
// inside its command) is not reported inside it, and Winsock would not
// post it again: it is looked at once that report is back.
TEST_F(SteuerportWin32Quelle, AReportDuringItsOwnReportComesAfterIt) {
  int tiefe = 0, tiefste = 0;
  std::string gelesen;
  ziel.bei = [&](Socket s, bool, bool) {
    ++tiefe;
    tiefste = std::max(tiefste, tiefe);
    gelesen += alles(s);
    if (gelesen == "eins\n") {
      // The client sends more while the operator's dialog runs its loop.
      EXPECT_TRUE(paar.kunde.senden("zwei\n"));
      pumpen([] { return false; }, 300ms);
    }
    --tiefe;
  };
  quelle.beobachten(paar.server, true, false, ziel);
  ASSERT_TRUE(paar.kunde.senden("eins\n"));
  EXPECT_TRUE(pumpen([&] { return gelesen == "eins\nzwei\n"; })) << gelesen;
  EXPECT_EQ(tiefste, 1);
  quelle.vergessen(paar.server);
}

}  // namespace
