// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/bandplan_wahl.h"

#include <QAction>
#include <memory>

#include "bandplan/bandplanzeile.h"
#include "fenster/qt/tform1.h"

void bandplanWahlAnbieten(TForm1& form, bool an) {
  auto zeile = std::make_shared<Bandplanzeile>(form.abstimmung(), an);
  if (an) form.bandplanZeigen(zeile.get());
  form.anbieten(form.Bandplan1, [&form, zeile] {
    zeile->schalten(form.Bandplan1->isChecked(), [&form](Bandplanzeile* z) { form.bandplanZeigen(z); });
  });
}
