// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/port_bedienung.h"

#include <QMetaObject>

#include "fenster/geraete_wahl.h"
#include "fenster/qt/geraete_wahl.h"
#include "fenster/qt/tform1.h"
#include "serial/geraete_liste.h"

namespace {

void wahl(TForm1& form, PortBedienung& bedienung) {
  GeraeteWahlModell modell = geraeteWahlFuer(bedienung, form.sitzung().portIndex(), geraeteErkennen);
  GeraeteWahl dialog(modell, &form);
  dialog.exec();
}

}  // namespace

PortBedienung::ImFenster imFenster(TForm1& form) {
  return [&form](std::function<void()> aufruf) {
    QMetaObject::invokeMethod(&form, std::move(aufruf), Qt::QueuedConnection);
  };
}

void portBedienungAnbieten(TForm1& form, PortBedienung& bedienung) {
  form.geraeteWahlAnbieten([&form, &bedienung] { wahl(form, bedienung); });
  form.PortSofort1->setChecked(bedienung.sofort());
  form.anbieten(form.PortSofort1,
                [&form, &bedienung] { bedienung.sofortSchalten(form.PortSofort1->isChecked()); });
}
