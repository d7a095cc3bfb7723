// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The honest client's wait while others flood the control port (tests/e2e/
// flut.h): one client sending f without reading, then 10 and 50 sending F.
// Prints p50, p99 and the longest wait of each; false when an answer was
// wrong or did not come within Hamlib's 10 s.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "flut.h"

inline bool flutMessen(const char* wer, int port, int abfragen_) {
  using namespace std::chrono_literals;
  struct Fall {
    const char* name;
    std::string zeile;
    int kunden;
  };
  const Fall faelle[] = {
      {"1 client flooding f", "f", 1},
      {"10 clients flooding F", "F 7074000", 10},
      {"50 clients flooding F", "F 7074000", 50},
  };
  bool gut = true;
  std::printf("%s: an honest client asks f every 50 ms, %d times, while\n", wer, abfragen_);
  for (const Fall& f : faelle) {
    int richtig = 0;
    std::vector<double> w;
    long long geflutet = 0;
    {
      Flut flut(port, f.zeile, f.kunden);
      std::this_thread::sleep_for(500ms);  // the flood under way
      w = abfragen(port, abfragen_, 50ms, 10s, richtig);
      geflutet = flut.gesendet();
    }
    std::sort(w.begin(), w.end());
    const auto an = [&w](double q) { return w[static_cast<std::size_t>(q * (w.size() - 1))]; };
    std::printf("  %-22s wait p50 %8.2f ms  p99 %8.2f ms  max %8.2f ms  (%d of %d answered; "
                "%lld KiB flooded)\n",
                f.name, an(0.5), an(0.99), w.back(), richtig, abfragen_, geflutet / 1024);
    gut = gut && richtig == abfragen_;
  }
  return gut;
}
