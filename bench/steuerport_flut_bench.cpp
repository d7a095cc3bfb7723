// SPDX-License-Identifier: GPL-3.0-or-later
// The control port of the real vfo (offscreen, COM2 on a pty) while clients
// flood it: how long an honest client polling f waits for its answers.
// bench_wine_steuerport measures the same for vfo.exe under Wine.
#include <array>
#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>

#include "flut_messen.h"
#include "tcp_kunde.h"
#include "vfo_lauf.h"

int main(int argc, char* argv[]) {
  const int anzahl = argc > 1 ? std::atoi(argv[1]) : 100;
  TempOrdner ordner;
  std::array<PtyPaar, 4> ports;
  const int port = freierPort();
  VfoLauf vfo(ports, {"", ordner.pfad(), {}, {"--rigctld=127.0.0.1:" + std::to_string(port)}});
  ports[1].lesen(5);
  if (!lauschtBinnen(port)) return 1;
  // COM2 takes the flood's messages as a device does.
  std::atomic<bool> fertig{false};
  std::thread geraet([&] {
    while (!fertig) ports[1].lesen(1 << 16, std::chrono::milliseconds(100));
  });
  const bool gut = flutMessen("vfo (Linux, offscreen)", port, anzahl);
  fertig = true;
  geraet.join();
  return gut ? 0 : 1;
}
