// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/port_bedienung.h"

#include <QMetaObject>
#include <QStringList>
#include <cstdio>

#include "serial/port_meldung.h"
#include "serial/sendeleitung.h"
#include "settings/geraete_zuordnung.h"
#include "texte/fehler.h"
#include "ui/geraete_liste.h"
#include "ui/geraete_wahl.h"
#include "ui/port_lampe.h"
#include "ui/radio_gruppe.h"
#include "ui/tform1.h"

namespace {

void zeigen(TForm1& form, const Sendeleitung::Zustand& s, bool melden) {
  const Meldung text = portMeldung(s.portIndex, s.pfad, s.grund);
  form.PortAnzeige->zeigen(s.grund == PortGrund::offen, text);
  if (melden) std::fprintf(stderr, "vfo: %s\n", text.wortlaut().c_str());
}

void wahl(TForm1& form, Sendeleitung& port) {
  QStringList pfade;
  for (int i = 0; i < kAnzahlPorts; ++i) pfade << QString::fromStdString(geraetePfad(i));
  GeraeteWahl dialog(geraeteErkennen(), pfade, form.sitzung().portIndex(), &form);
  if (dialog.exec() != QDialog::Accepted) return;
  const int index = dialog.portIndex();
  const Meldung fehler = zuordnungSpeichern(index, dialog.pfad().toStdString());
  if (!fehler.leer()) throw Fehler(fehler);
  geraetZuordnen(index, dialog.pfad().toStdString());
  // The port in use moves to its new device now, with the dial's message.
  if (index != port.zustand().portIndex) return;
  port.einrichten(index, form.sitzung().baudrate());
  zeigen(form, port.zustand(), true);
  form.abstimmung().frequenzausgabe(form.abstimmung().zustand().Frequenz);
}

}  // namespace

void portBedienungEinrichten(TForm1& form, Sendeleitung& port) {
  const Sendeleitung::Zustand s = port.zustand();
  const bool still = s.grund == PortGrund::offen || s.grund == PortGrund::keinerGewaehlt;
  zeigen(form, s, !still);
  // The sender reports from its own thread; the window hears it in its own.
  port.beiAenderung([&form, &port] {
    QMetaObject::invokeMethod(&form, [&form, &port] { zeigen(form, port.zustand(), true); },
                              Qt::QueuedConnection);
  });
  if (!kGeraeteZuordenbar) return;
  form.geraeteWahlAnbieten([&form, &port] { wahl(form, port); });
}

void portBedienungBeenden(Sendeleitung& port) { port.beiAenderung(nullptr); }
