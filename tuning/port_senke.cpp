// SPDX-License-Identifier: GPL-3.0-or-later
#include "tuning/port_senke.h"

void PortSenke::schreiben(const std::uint8_t* daten, std::size_t anzahl) {
  leitung_.schreiben(daten, anzahl);
}
