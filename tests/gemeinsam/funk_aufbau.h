// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>

#include "funk/funkmodell.h"
#include "steuerport/fenster_geraet.h"
#include "tests/gemeinsam/fenster_attrappe.h"
#include "tuning/abstimmung.h"
#include "tuning/abstimmwort.h"

// The radio model over the real tuning commands, as the windows wire it: a
// 9 MHz IF subtracted, a 100 MHz clock and a 35 MHz limit, so that dial
// frequencies from 9 to 44 MHz reach the generator; the dial on 14.074 MHz.
// The port keeps every message sent.
struct FunkAufbau {
  FunkAufbau() {
    VfoZustand& z = abstimmung.zustand();
    z.Endfrequenz = 35000000;
    z.Taktfrequenz = 100000000;
    z.Zwischenfrequenz = 9000000;
    z.ZfAddieren = false;
    z.Frequenz = 14074000;
  }

  // The message that puts the generator on dial frequency hz.
  static Bytes nachricht(std::int32_t hz) {
    const auto n = abstimmnachricht(abstimmwort(vfoFrequenz(hz, true, false, 9000000), 100000000));
    return Bytes(n.begin(), n.end());
  }
  static Bytes nachrichten(std::initializer_list<std::int32_t> hz) {
    Bytes alle;
    for (const std::int32_t f : hz) {
      const Bytes n = nachricht(f);
      alle.insert(alle.end(), n.begin(), n.end());
    }
    return alle;
  }

  FensterAttrappe fenster;
  PortAttrappe port;
  Abstimmung abstimmung{fenster, port};
  FensterGeraet geraet{abstimmung, [](const std::function<void()>& befehl) { befehl(); }};
  Funkmodell modell{geraet};
};
