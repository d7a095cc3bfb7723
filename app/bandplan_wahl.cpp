// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/bandplan_wahl.h"

#include <QAction>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include "bandplan/bandplan.h"
#include "settings/vorlieben.h"
#include "texte/fehler.h"
#include "fenster/qt/tform1.h"

namespace {

const Bandplan& geladen(std::optional<Bandplan>& plan) {
  if (!plan) {
    std::vector<Meldung> hinweise;
    plan.emplace(Bandplan::laden(hinweise));
    for (const Meldung& h : hinweise) std::fputs(("vfo: " + h.wortlaut() + '\n').c_str(), stderr);
  }
  return *plan;
}

}  // namespace

void bandplanWahlAnbieten(TForm1& form, bool an) {
  auto plan = std::make_shared<std::optional<Bandplan>>();
  if (an) form.bandplanZeigen(&geladen(*plan));
  form.anbieten(form.Bandplan1, [&form, plan] {
    const bool ein = form.Bandplan1->isChecked();
    form.bandplanZeigen(ein ? &geladen(*plan) : nullptr);
    Vorlieben v = vorliebenLesen();
    v.bandplan = ein;
    if (const Meldung fehler = vorliebenSpeichern(v); !fehler.leer()) throw Fehler(fehler);
  });
}
