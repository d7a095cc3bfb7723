// SPDX-License-Identifier: GPL-3.0-or-later
#include "bandplan/bandplanzeile.h"

#include <cstdio>
#include <vector>

#include "settings/vorlieben.h"
#include "texte/fehler.h"
#include "tuning/abstimmung.h"

// Supplies the band-plan line's text and switches the line on or off. The plan is loaded at the
// first text() call while on and then kept, so later edits of the file are not picked up.
std::string Bandplanzeile::text() {
  if (!an_) return {};
  if (!plan_) {
    std::vector<Meldung> hinweise;
    plan_.emplace(Bandplan::laden(hinweise));
    for (const Meldung& h : hinweise) std::fputs(("vfo: " + h.wortlaut() + '\n').c_str(), stderr);
  }
  return plan_->text(abstimmung_.zustand().Frequenz).wortlaut();
}

void Bandplanzeile::schalten(bool an, const std::function<void(Bandplanzeile*)>& zeigen) {
  an_ = an;
  zeigen(an ? this : nullptr);
  Vorlieben v = vorliebenLesen();
  v.bandplan = an;
  // Comes last: when saving fails, the line has already been switched.
  if (const Meldung fehler = vorliebenSpeichern(v); !fehler.leer()) throw Fehler(fehler);
}
