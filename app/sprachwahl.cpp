// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sprachwahl.h"

#include <QAction>

#include "settings/vorlieben.h"
#include "texte/fehler.h"
#include "fenster/qt/sprache.h"
#include "fenster/qt/tform1.h"

namespace {

void waehlen(Sprache sprache) {
  oberflaechenSprache(sprache);
  Vorlieben v = vorliebenLesen();
  v.sprache = kuerzel(sprache);
  if (const Meldung fehler = vorliebenSpeichern(v); !fehler.leer()) throw Fehler(fehler);
}

}  // namespace

void sprachwahlAnbieten(TForm1& form) {
  (aktuelleSprache() == Sprache::englisch ? form.Englisch1 : form.Deutsch1)->setChecked(true);
  form.anbieten(form.Deutsch1, [] { waehlen(Sprache::deutsch); });
  form.anbieten(form.Englisch1, [] { waehlen(Sprache::englisch); });
}
