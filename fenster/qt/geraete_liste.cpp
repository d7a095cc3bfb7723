// SPDX-License-Identifier: GPL-3.0-or-later
// The port list on Linux (serial/geraete_liste.h): Qt Serial Port's, in the
// module vfo_geraetesuche.
#include "serial/geraete_liste.h"

#include <cstdio>

#include "fenster/qt/zusatzmodul.h"

std::vector<GeraetEintrag> geraeteErkennen() {
  std::vector<GeraetEintrag> liste;
  QString fehler;
  using Suchen = void (*)(std::vector<GeraetEintrag>&);
  if (const auto suchen =
          reinterpret_cast<Suchen>(zusatzmodul("vfo_geraetesuche", "vfoGeraeteSuchen", fehler))) {
    suchen(liste);
  } else {
    std::fprintf(stderr, "vfo: Geräteliste nicht verfügbar (%s)\n", qPrintable(fehler));
  }
  return liste;
}
