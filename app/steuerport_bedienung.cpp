// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/steuerport_bedienung.h"

#include <string>

#include "app/kommandozeile.h"
#include "settings/vorlieben.h"
#include "steuerport/qt/steuerport_dialog.h"
#include "steuerport/steuerport.h"
#include "texte/fehler.h"
#include "fenster/qt/tform1.h"

namespace {

// The stored address and port, checked as --rigctld checks its value.
void gespeichertStarten(Steuerport& steuerport, const Vorlieben& v) {
  const std::string adresse =
      v.adresse.find(':') != std::string::npos ? "[" + v.adresse + "]" : v.adresse;
  steuerport.starten(adresse + ":" + v.port);
}

QString zustandText(const Steuerport& steuerport) {
  return QString::fromStdString(steuerport.zustand().wortlaut());
}

}  // namespace

void steuerportStarten(Steuerport& steuerport, const Aufruf& aufruf, const Vorlieben& vorlieben) {
  if (aufruf.rigctld) {
    steuerport.starten(*aufruf.rigctld);
  } else if (vorlieben.steuerport) {
    gespeichertStarten(steuerport, vorlieben);
  }
}

void steuerportAnbieten(TForm1& form, Steuerport& steuerport) {
  form.anbieten(form.Steuerport1, [&form, &steuerport] {
    // What runs now, else what is stored.
    Vorlieben v = vorliebenLesen();
    QString adresse = QString::fromStdString(v.adresse);
    quint16 port = SteuerportDialog::kVorgabePort;
    if (const auto& ziel = steuerport.ziel()) {
      adresse = QString::fromStdString(ziel->adresse);
      port = ziel->port;
    } else if (const uint p = QString::fromStdString(v.port).toUInt(); p > 0 && p <= 65535) {
      port = static_cast<quint16>(p);
    }
    SteuerportDialog dialog(steuerport.an(), adresse, port, &form);
    dialog.zustandZeigen(zustandText(steuerport));
    // The state line follows the port while the dialog is open, and no longer.
    struct Folgen {
      Steuerport& port;
      ~Folgen() { port.beiAenderung(nullptr); }
    } folgen{steuerport};
    steuerport.beiAenderung([&] { dialog.zustandZeigen(zustandText(steuerport)); });
    if (dialog.exec() != QDialog::Accepted) return;
    v.steuerport = dialog.an();
    v.adresse = dialog.adresse().toStdString();
    v.port = std::to_string(dialog.port());
    if (v.steuerport) {
      gespeichertStarten(steuerport, v);
    } else {
      steuerport.anhalten();
    }
    if (const Meldung fehler = vorliebenSpeichern(v); !fehler.leer()) throw Fehler(fehler);
  });
}
