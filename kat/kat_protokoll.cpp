// SPDX-License-Identifier: GPL-3.0-or-later
// Stand-in until the radio model and the Kenwood protocol arrive.
#include "kat/kat_protokoll.h"

#include <charconv>
#include <cstdio>

std::string katAntwort(std::string_view befehl, KatSitzung&, Funkmodell& modell) {
  if (befehl == "ID") return "ID019;";
  if (befehl == "FA") {
    char text[16];
    std::snprintf(text, sizeof text, "FA%011d;", static_cast<int>(modell.geraet.frequenz()));
    return text;
  }
  if (befehl.size() == 13 && befehl.starts_with("FA")) {
    int hz = 0;
    const auto [ende, fehler] = std::from_chars(befehl.data() + 2, befehl.data() + 13, hz);
    const Frequenzbereich b = modell.geraet.bereich();
    if (fehler != std::errc() || ende != befehl.data() + 13 || !b.enthaelt(hz)) return "?;";
    modell.geraet.frequenzSetzen(hz);
    return "";
  }
  return "?;";
}
