// SPDX-License-Identifier: GPL-3.0-or-later
// Stand-in until the radio model and the Kenwood protocol arrive: ID, FA.
#include "kat/kat_protokoll.h"

#include <charconv>
#include <cstdio>

std::int32_t Funkmodell::frequenz(Vfo) const { return geraet_.frequenz(); }

bool Funkmodell::frequenzSetzen(Vfo, std::int64_t hz) {
  if (!bereich().enthaelt(hz)) return false;
  geraet_.frequenzSetzen(static_cast<std::int32_t>(hz));
  return true;
}

std::string katAntwort(std::string_view befehl, KatSitzung&, Funkmodell& modell) {
  if (befehl == "ID") return "ID019;";
  if (befehl == "FA") {
    char text[16];
    std::snprintf(text, sizeof text, "FA%011d;", static_cast<int>(modell.frequenz(Vfo::a)));
    return text;
  }
  if (befehl.size() == 13 && befehl.starts_with("FA")) {
    std::int64_t hz = 0;
    const auto [ende, fehler] = std::from_chars(befehl.data() + 2, befehl.data() + 13, hz);
    if (fehler != std::errc() || ende != befehl.data() + 13) return "?;";
    return modell.frequenzSetzen(Vfo::a, hz) ? "" : "?;";
  }
  return "?;";
}
