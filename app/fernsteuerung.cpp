// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/fernsteuerung.h"

#include "ui/zusatzmodul.h"

const Fernsteuerungsteile* fernsteuerungLaden(QString& fehler) {
  using Eintritt = const Fernsteuerungsteile* (*)();
  const auto eintritt =
      reinterpret_cast<Eintritt>(zusatzmodul("vfo_fernsteuerung", "vfoFernsteuerung", fehler));
  return eintritt ? eintritt() : nullptr;
}
