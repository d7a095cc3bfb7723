// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sprachwahl.h"

#include <QAction>
#include <stdexcept>

#include "app/vorlieben.h"
#include "ui/sprache.h"
#include "ui/tform1.h"

namespace {

void waehlen(Sprache sprache) {
  oberflaechenSprache(sprache);
  Vorlieben v = vorliebenLesen();
  v.sprache = QString::fromLatin1(kuerzel(sprache));
  const QString fehler = vorliebenSpeichern(v);
  if (!fehler.isEmpty()) throw std::runtime_error(fehler.toStdString());
}

}  // namespace

void sprachwahlAnbieten(TForm1& form) {
  (aktuelleSprache() == Sprache::englisch ? form.Englisch1 : form.Deutsch1)->setChecked(true);
  form.anbieten(form.Deutsch1, [] { waehlen(Sprache::deutsch); });
  form.anbieten(form.Englisch1, [] { waehlen(Sprache::englisch); });
}
