// SPDX-License-Identifier: GPL-3.0-or-later
// Tuning words per second: the VFO frequency, the word and the five message
// bytes, as frequenzausgabe forms them for every command.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "tuning/abstimmwort.h"

namespace {

void BM_Abstimmnachricht(benchmark::State& state) {
  std::int32_t skala = 14000000;
  for (auto _ : state) {
    const std::int32_t v = vfoFrequenz(skala, true, false, 9000000);
    benchmark::DoNotOptimize(abstimmnachricht(abstimmwort(v, 100000000)));
    skala += 10;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Abstimmnachricht);

}  // namespace
