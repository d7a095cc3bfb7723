// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/steuerport_bedienung.h"

#include <string>

#include "fenster/qt/tform1.h"
#include "settings/vorlieben.h"
#include "steuerport/qt/steuerport_dialog.h"
#include "steuerport/steuerport_bedienung.h"

void steuerportAnbieten(TForm1& form, Steuerport& steuerport) {
  form.anbieten(form.Steuerport1, [&form, &steuerport] {
    SteuerportWahl wahl(steuerport, vorliebenLesen());
    SteuerportDialog dialog(wahl, &form);
    const SteuerportZustandFolgen folgen(steuerport, [&dialog](const std::string& zeile) {
      dialog.zustandZeigen(QString::fromStdString(zeile));
    });
    if (dialog.exec() == QDialog::Accepted) wahl.uebernehmen(steuerport);
  });
}
