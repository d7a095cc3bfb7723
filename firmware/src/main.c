// SPDX-License-Identifier: GPL-3.0-or-later
// The generator's firmware: tuning messages from the PC on RXD in, the DDS
// or clock chip out, the last word kept in EEPROM for the next power-up.
#include <avr/interrupt.h>

#include "ausgabe.h"
#include "empfang.h"
#include "speicher.h"

int main(void) {
  uint32_t wort = 0;
  ausgabeStart();
  speicherLesen(&wort);  // word 0 (output off) when none is stored
  ausgabeSetzen(wort);
  empfangStart();
  sei();
  uint16_t gesammelt = 0;
  for (;;) {
    uint16_t vergangen;
    if (empfangArbeiten(&wort, &vergangen)) ausgabeSetzen(wort);
    // The EEPROM's two-second clock needs no finer steps than half a
    // millisecond; the passes in between stay short for the line.
    gesammelt += vergangen;
    if (gesammelt >= EMPFANG_TICKS_PRO_SEKUNDE / 2000u) {
      speicherPflegen(wort, gesammelt);
      gesammelt = 0;
    }
  }
}
