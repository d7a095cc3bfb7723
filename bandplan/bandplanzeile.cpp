// SPDX-License-Identifier: GPL-3.0-or-later
#include "bandplan/bandplanzeile.h"

#include <cstdio>
#include <vector>

#include "settings/vorlieben.h"
#include "texte/fehler.h"

const Bandplan* Bandplanzeile::plan() {
  if (!an_) return nullptr;
  if (!plan_) {
    std::vector<Meldung> hinweise;
    plan_.emplace(Bandplan::laden(hinweise));
    for (const Meldung& h : hinweise) std::fputs(("vfo: " + h.wortlaut() + '\n').c_str(), stderr);
  }
  return &*plan_;
}

void Bandplanzeile::schalten(bool an, const std::function<void(const Bandplan*)>& zeigen) {
  an_ = an;
  zeigen(plan());
  Vorlieben v = vorliebenLesen();
  v.bandplan = an;
  if (const Meldung fehler = vorliebenSpeichern(v); !fehler.leer()) throw Fehler(fehler);
}
