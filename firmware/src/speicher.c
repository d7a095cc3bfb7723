// SPDX-License-Identifier: GPL-3.0-or-later
#include "speicher.h"

#include <avr/eeprom.h>

#include "empfang.h"

// Layout: a mark that is valid only after everything else was written, the
// word least significant byte first, a check byte.
#define MARKE_GUELTIG 0xA5u
#define MARKE_UNGUELTIG 0xFFu
#define ADR_MARKE ((uint8_t*)0)
#define ADR_WORT ((uint8_t*)1)
#define ADR_PRUEF ((uint8_t*)5)

#define STILL_TICKS (2u * EMPFANG_TICKS_PRO_SEKUNDE)

static uint32_t gespeichert;
static bool gespeichertGueltig;
static uint32_t angewandt;
static uint32_t still;
// The byte to be written next: 0 mark off, 1..4 word, 5 check, 6 mark on; 7 idle.
static uint8_t schritt = 7;
static uint8_t puffer[7];

static uint8_t pruefByte(const uint8_t* b) { return (uint8_t)(b[0] + b[1] + b[2] + b[3] + 0x5Au); }

bool speicherLesen(uint32_t* wort) {
  uint8_t b[4];
  eeprom_read_block(b, ADR_WORT, 4);
  gespeichertGueltig = eeprom_read_byte(ADR_MARKE) == MARKE_GUELTIG &&
                       eeprom_read_byte(ADR_PRUEF) == pruefByte(b);
  const bool gefunden = gespeichertGueltig;
  gespeichert = gefunden ? (uint32_t)b[0] | (uint32_t)b[1] << 8 | (uint32_t)b[2] << 16 |
                               (uint32_t)b[3] << 24
                         : 0;
  // Nothing stored comes up as word 0, the output's state after start: there
  // is nothing to write for it.
  gespeichertGueltig = true;
  angewandt = gespeichert;
  *wort = gespeichert;
  return gefunden;
}

void speicherPflegen(uint32_t wort, uint16_t vergangen) {
  if (wort != angewandt) {
    angewandt = wort;
    still = 0;
    schritt = 7;  // a write under way starts again later with the new word
  } else if (still < STILL_TICKS) {
    still += vergangen;
    if (still >= STILL_TICKS && !(gespeichertGueltig && gespeichert == wort)) {
      puffer[0] = MARKE_UNGUELTIG;
      for (uint8_t i = 0; i < 4; ++i) puffer[1 + i] = (uint8_t)(wort >> (8u * i));
      puffer[5] = pruefByte(&puffer[1]);
      puffer[6] = MARKE_GUELTIG;
      gespeichertGueltig = false;
      schritt = 0;
    }
  }
  if (schritt < 7 && eeprom_is_ready()) {
    uint8_t* const adresse = schritt == 6 ? ADR_MARKE : (uint8_t*)(uintptr_t)schritt;
    eeprom_update_byte(adresse, puffer[schritt]);
    if (++schritt == 7) {
      gespeichert = wort;
      gespeichertGueltig = true;
    }
  }
}
