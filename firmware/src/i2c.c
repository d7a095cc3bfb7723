// SPDX-License-Identifier: GPL-3.0-or-later
#include "i2c.h"

#include <avr/io.h>
#include <util/delay.h>

#define SDA _BV(PC4)
#define SCL _BV(PC5)

// Fast mode: SCL low at least 1.3 us, high at least 0.6 us, a clock period
// of at least 2.5 us (400 kHz). The waits are shorter by what the code around
// them takes (checked in the simulator).
#define T_TIEF_US 1.0
#define T_HOCH_US 0.6

static void loslassen(uint8_t pin) { DDRC &= (uint8_t)~pin; }
static void ziehen(uint8_t pin) { DDRC |= pin; }

static void sclHoch(void) {
  loslassen(SCL);
  // Wait for the pull-up to lift the line (slow edges, a chip holding it);
  // bounded, so that a missing pull-up cannot hang the generator.
  for (uint8_t i = 0; i < 100 && !(PINC & SCL); ++i) {
  }
  _delay_us(T_HOCH_US);
}

static void sclTief(void) {
  ziehen(SCL);
  _delay_us(T_TIEF_US);
}

static void start(void) {
  // SDA falls while SCL is high.
  loslassen(SDA);
  sclHoch();
  ziehen(SDA);
  _delay_us(T_HOCH_US);
  sclTief();
}

static void stopp(void) {
  ziehen(SDA);
  sclHoch();
  loslassen(SDA);  // SDA rises while SCL is high
  _delay_us(T_TIEF_US);
}

static bool byteSenden(uint8_t b) {
  for (uint8_t i = 0; i < 8; ++i) {
    if (b & 0x80u) {
      loslassen(SDA);
    } else {
      ziehen(SDA);
    }
    sclHoch();
    sclTief();
    b <<= 1;
  }
  loslassen(SDA);
  sclHoch();
  const bool quittiert = !(PINC & SDA);
  sclTief();
  return quittiert;
}

void i2cStart(void) {
  PORTC &= (uint8_t)~(SDA | SCL);
  loslassen(SDA);
  loslassen(SCL);
  // A reset in the middle of a write (DTR) may leave the chip holding SDA
  // low, for a data bit it sends or its acknowledge: clock until it lets go,
  // nine clocks at most, then a stop ends the write it still waits in.
  for (uint8_t i = 0; i < 9 && !(PINC & SDA); ++i) {
    sclTief();
    sclHoch();
  }
  sclTief();
  stopp();
}

bool i2cSchreiben(uint8_t adresse, uint8_t register_, const uint8_t* daten, uint8_t anzahl) {
  start();
  bool gut = byteSenden((uint8_t)(adresse << 1)) && byteSenden(register_);
  while (gut && anzahl--) gut = byteSenden(*daten++);
  stopp();
  return gut;
}
