// SPDX-License-Identifier: GPL-3.0-or-later
#include "fenster_lauf.h"

#include <unistd.h>

#include <QApplication>
#include <stdexcept>

#include "app/anlauf.h"
#include "posix_port.h"
#include "tuning/abstimmwort.h"
#include "tuning/vfo_zustand.h"

void ZeitSenke::schreiben(const std::uint8_t* daten, std::size_t anzahl) {
  if (anzahl == 4) ersteSchreibung = std::chrono::steady_clock::now();
  port_.schreiben(daten, anzahl);
}

FensterLauf::FensterLauf() : port(vfoZustand), zeit(port), form(vfoZustand, zeit) {
  if (chdir(ordner.pfad().c_str()) != 0) throw std::runtime_error("chdir failed");
  geraetePfade[1] = com2.slavePfad();
  vfoZustand.Form1 = &form;
  FormCreate(form, vfoZustand, port.leitung());
  form.show();
  QApplication::processEvents();
  com2.lesen(5);
}

std::array<std::uint8_t, 5> erwarteteNachricht(const TForm1& form) {
  const VfoZustand& z = vfoZustand;
  const std::int32_t v = vfoFrequenz(z.Frequenz, form.zfEinrechnen(), z.ZfAddieren, z.Zwischenfrequenz);
  return abstimmnachricht(abstimmwort(v, z.Taktfrequenz));
}
