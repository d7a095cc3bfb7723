// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <cstdlib>

// A rule every input has to keep. A broken rule stops the fuzzer like a
// crash, so that libFuzzer saves the input and prints the rule.
inline void pruefen(bool gilt, const char* regel) {
  if (gilt) return;
  std::fprintf(stderr, "rule broken: %s\n", regel);
  std::abort();
}
