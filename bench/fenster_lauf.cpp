// SPDX-License-Identifier: GPL-3.0-or-later
#include "fenster_lauf.h"

#include <unistd.h>

#include <QApplication>
#include <stdexcept>

#include "posix_port.h"
#include "tuning/abstimmwort.h"

// Brings up the real window on a pty and works out the message its dial calls for. ZeitSenke sits
// between window and port and takes the time before passing each message on.
void ZeitSenke::senden(const Abstimmnachricht& nachricht) {
  ersteSchreibung = std::chrono::steady_clock::now();
  port_.senden(nachricht);
}

FensterLauf::FensterLauf() : zeit(port), form(zeit) {
  if (chdir(ordner.pfad().c_str()) != 0) throw std::runtime_error("chdir failed");
  // Index 1 is COM2; the path must be set before the start-up opens the port.
  geraetePfade[1] = com2.slavePfad();
  form.FormCreate();
  form.show();
  QApplication::processEvents();
  com2.lesen(5);
}

std::array<std::uint8_t, 5> erwarteteNachricht(TForm1& form) {
  const Abstimmung& a = form.abstimmung();
  const VfoZustand& z = a.zustand();
  const std::int32_t v = vfoFrequenz(z.Frequenz, a.zfEin(), z.ZfAddieren, z.Zwischenfrequenz);
  return abstimmnachricht(abstimmwort(v, z.Taktfrequenz));
}
