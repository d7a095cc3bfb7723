// SPDX-License-Identifier: GPL-3.0-or-later
#include "ablauf/sprachwahl.h"

#include "texte/fehler.h"

Sprache gespeicherteSprache(const Vorlieben& vorlieben) {
  return spracheAusKuerzel(vorlieben.sprache).value_or(Sprache::deutsch);
}

void spracheWaehlen(Sprache sprache, const std::function<void()>& anwenden) {
  spracheSetzen(sprache);
  anwenden();
  // Read again: the file keeps whatever else it holds, and one that cannot
  // be read is not replaced.
  Vorlieben v = vorliebenLesen();
  v.sprache = kuerzel(sprache);
  if (const Meldung fehler = vorliebenSpeichern(v); !fehler.leer()) throw Fehler(fehler);
}
