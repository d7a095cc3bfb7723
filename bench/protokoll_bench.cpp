// SPDX-License-Identifier: GPL-3.0-or-later
// One command from station software to the generator's message, in the core:
// CAT FA set beside rigctld's F and rigctld's empty line, over the real
// tuning commands (the port keeps the bytes and is emptied each time).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "kat/kat_protokoll.h"
#include "rigctl/rigctl_protokoll.h"
#include "tests/gemeinsam/funk_aufbau.h"

namespace {

// Two frequencies of 20 m in turn, so that every command tunes.
template <typename Befehl>
void messen(benchmark::State& state, Befehl befehl) {
  FunkAufbau aufbau;
  std::int32_t hz = 14074000;
  for (auto _ : state) {
    hz = hz == 14074000 ? 14075000 : 14074000;
    benchmark::DoNotOptimize(befehl(aufbau, hz));
    aufbau.port.bytes.clear();
  }
}

void BM_KatFa(benchmark::State& state) {
  KatSitzung sitzung;
  messen(state, [&](FunkAufbau& a, std::int32_t hz) {
    return katLesen("FA000" + std::to_string(hz) + ";", sitzung, a.modell);
  });
}
BENCHMARK(BM_KatFa);

void BM_RigctlF(benchmark::State& state) {
  RigctlSitzung sitzung;
  messen(state, [&](FunkAufbau& a, std::int32_t hz) {
    return rigctlAntwort("F " + std::to_string(hz), sitzung, a.modell);
  });
}
BENCHMARK(BM_RigctlF);

void BM_RigctlLeer(benchmark::State& state) {
  RigctlSitzung sitzung;
  messen(state, [&](FunkAufbau& a, std::int32_t) { return rigctlAntwort("", sitzung, a.modell); });
}
BENCHMARK(BM_RigctlLeer);

}  // namespace
