// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sprachwahl.h"

#include <QAction>
#include <utility>

#include "ablauf/sprachwahl.h"
#include "fenster/qt/sprache.h"
#include "fenster/qt/tform1.h"

void sprachwahlAnbieten(TForm1& form) {
  (aktuelleSprache() == Sprache::englisch ? form.Englisch1 : form.Deutsch1)->setChecked(true);
  for (const auto& [eintrag, sprache] :
       {std::pair{form.Deutsch1, Sprache::deutsch}, std::pair{form.Englisch1, Sprache::englisch}}) {
    form.anbieten(eintrag, [s = sprache] { spracheWaehlen(s, [s] { oberflaechenSprache(s); }); });
  }
}
