// SPDX-License-Identifier: GPL-3.0-or-later
// AD9850 / AD9851 in serial mode on port B: W_CLK D8 (PB0), FQ_UD D9 (PB1),
// DATA D10 (PB2), RESET D11 (PB3). The chip's D0 and D1 must be tied high and
// D2 low, so that a W_CLK and an FQ_UD pulse after reset switch it to serial
// loading.
#include <avr/io.h>

#include "ausgabe.h"

#define W_CLK _BV(PB0)
#define FQ_UD _BV(PB1)
#define DATA _BV(PB2)
#define RESET _BV(PB3)

// The control byte after the word, first bit first: for the AD9851 bit 0
// switches on the 6x reference multiplier; all others stay 0 (power up,
// phase 0; on the AD9850 its two factory-test bits must be 0).
#ifdef AD9851_X6
#define STEUERBYTE 0x01u
#else
#define STEUERBYTE 0x00u
#endif

static void puls(uint8_t pin) {
  PORTB |= pin;
  PORTB &= (uint8_t)~pin;
}

// Whole-port writes: two cycles a bit edge, where set and clear of single
// bits would take a read-modify-write each.
static inline __attribute__((always_inline)) void byteSchieben(uint8_t b) {
  const uint8_t ruhe = PORTB & (uint8_t)~(DATA | W_CLK);
  for (uint8_t i = 0; i < 8; ++i) {
    const uint8_t daten = (b & 1u) ? ruhe | DATA : ruhe;
    PORTB = daten;
    PORTB = daten | W_CLK;  // the chip takes DATA on the rising edge
    b >>= 1;
  }
  PORTB = ruhe;
}

void ausgabeStart(void) {
  PORTB &= (uint8_t)~(W_CLK | FQ_UD | DATA | RESET);
  DDRB |= W_CLK | FQ_UD | DATA | RESET;
  puls(RESET);
  puls(W_CLK);
  puls(FQ_UD);  // serial mode from here on
}

void ausgabeSetzen(uint32_t wort) {
  byteSchieben((uint8_t)wort);
  byteSchieben((uint8_t)(wort >> 8));
  byteSchieben((uint8_t)(wort >> 16));
  byteSchieben((uint8_t)(wort >> 24));
  byteSchieben(STEUERBYTE);
  puls(FQ_UD);
}
