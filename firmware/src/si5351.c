// SPDX-License-Identifier: GPL-3.0-or-later
// Si5351A on CLK0: PLL B runs at the output frequency times an even integer
// divider (600..900 MHz), multisynth 0 divides it back in integer mode, and
// the R divider takes frequencies below 293 kHz. PLL B rather than A, as its
// registers (34..41) lie right before multisynth 0's (42..49): one short
// write takes both. Of these only the bytes that changed are written; while
// tuning within one divider, that is PLL B's fraction. Register numbers and
// formulas: Silicon Labs AN619.
#include <stdbool.h>
#include <stdint.h>

#include "ausgabe.h"
#include "i2c.h"

#ifndef TAKT
#error "TAKT, the clock of vfo.cfg, must be given at build time"
#endif
#ifndef QUARZ
#define QUARZ 25000000UL
#endif
// Crystal load capacitance, register 183: 0x52 6 pF, 0x92 8 pF, 0xD2 10 pF.
#ifndef QUARZ_LAST
#define QUARZ_LAST 0xD2u
#endif

#define ADRESSE 0x60u
#define REG_AUSGAENGE_AUS 3u
#define REG_CLK0 16u
#define REG_PLLB 34u  // then multisynth 0 from 42
#define REG_PLL_RESET 177u
#define REG_QUARZ_LAST 183u

#define CLK0_AN 0x6Fu       // powered up, integer mode, PLL B, multisynth 0, 8 mA
#define PLLB_RESET 0x80u

#define VCO_MIN 600000000UL
#define VCO_MAX 900000000UL
#define MS_MIN_FREQUENZ 292969UL  // 600 MHz / 2048, the lowest multisynth output
#define FREQUENZ_MIN 8000UL       // with R = 128
#define FREQUENZ_MAX 112500000UL  // 900 MHz / 8
#define NENNER 1000000UL          // PLL fraction c: VCO steps of 25 Hz

// Registers 34..49 as the chip holds them: PLL B, then multisynth 0.
#define STAND_GROESSE 16u
static uint8_t stand[STAND_GROESSE];
static bool standUnsicher;  // a write was not acknowledged: write them all
static bool an;             // CLK0 enabled
static uint16_t teiler;     // multisynth 0 and R as the chip holds them
static uint8_t rTeiler;

// word x clock as a 64-bit product from four 16 x 16 multiplications, which
// the AVR does in hardware; avr-gcc's general 64-bit multiply is far slower.
static void produkt(uint32_t x, uint32_t y, uint32_t* hoch, uint32_t* tief) {
  const uint16_t x0 = (uint16_t)x, x1 = (uint16_t)(x >> 16);
  const uint16_t y0 = (uint16_t)y, y1 = (uint16_t)(y >> 16);
  const uint32_t p00 = (uint32_t)x0 * y0, p01 = (uint32_t)x0 * y1;
  const uint32_t p10 = (uint32_t)x1 * y0, p11 = (uint32_t)x1 * y1;
  const uint32_t mitte = (p00 >> 16) + (uint16_t)p01 + (uint16_t)p10;
  *tief = (p00 & 0xFFFFu) | mitte << 16;
  *hoch = p11 + (p01 >> 16) + (p10 >> 16) + (mitte >> 16);
}

// The 8 registers of a divider a + b / c as P1, P2, P3, the layout shared
// by the PLLs and the multisynths; r goes into the top of the third.
static void parameter(uint8_t* reg, uint32_t p1, uint32_t p2, uint32_t p3, uint8_t r) {
  reg[0] = (uint8_t)(p3 >> 8);
  reg[1] = (uint8_t)p3;
  reg[2] = (uint8_t)(r << 4 | ((p1 >> 16) & 0x03u));
  reg[3] = (uint8_t)(p1 >> 8);
  reg[4] = (uint8_t)p1;
  reg[5] = (uint8_t)(((p3 >> 12) & 0xF0u) | ((p2 >> 16) & 0x0Fu));
  reg[6] = (uint8_t)(p2 >> 8);
  reg[7] = (uint8_t)p2;
}

static void schreiben(uint8_t reg, uint8_t wert) { i2cSchreiben(ADRESSE, reg, &wert, 1); }

void ausgabeStart(void) {
  // CLK0 powered up behind its disable bit, the other seven powered down
  static const uint8_t clk[8] = {CLK0_AN, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80};
  i2cStart();
  // The datasheet's sequence, while the outputs are disabled: PLL B at 600
  // MHz (24 x the crystal) and multisynth 0 at 2048 with their denominators,
  // then PLL B reset. From here on the PLL stays locked and follows every
  // new divider by itself: the first word, like any other, writes only what
  // changed and then enables CLK0.
  schreiben(REG_AUSGAENGE_AUS, 0xFF);
  i2cSchreiben(ADRESSE, REG_CLK0, clk, sizeof clk);
  schreiben(REG_QUARZ_LAST, QUARZ_LAST);
  parameter(stand, 128u * 24u - 512u, 0, NENNER, 0);
  parameter(&stand[8], 128u * 2048u - 512u, 0, 1, 0);
  standUnsicher = !i2cSchreiben(ADRESSE, REG_PLLB, stand, STAND_GROESSE);
  teiler = 2048;
  rTeiler = 0;
  schreiben(REG_PLL_RESET, PLLB_RESET);
  an = false;
}

void ausgabeSetzen(uint32_t wort) {
  // The output frequency: word x clock / 2^32, whole hertz and a 16-bit fraction.
  uint32_t f, rest32;
  produkt(wort, (uint32_t)TAKT, &f, &rest32);
  uint32_t bruch = rest32 >> 16;
  if (f < FREQUENZ_MIN || f >= FREQUENZ_MAX) {
    if (an) schreiben(REG_AUSGAENGE_AUS, 0xFF);
    an = false;
    return;
  }
  // Below 293 kHz the R divider (a power of two) lifts the multisynth's output.
  uint8_t r = 0;
  while (f < MS_MIN_FREQUENZ) {
    f <<= 1;
    bruch <<= 1;
    if (bruch >> 16) {
      ++f;
      bruch &= 0xFFFFu;
    }
    ++r;
  }
  // The largest even divider that keeps the VCO at or below 900 MHz. While
  // tuning, the one in use still is: two multiplications instead of a
  // division (the first on the top half of f, so that it cannot overflow).
  uint32_t ms = teiler;
  const bool bleibt = r == rTeiler && (uint32_t)(uint16_t)(f >> 16) * (uint16_t)ms <= (VCO_MAX >> 16) &&
                      f * ms <= VCO_MAX && (ms == 2048u || f * (ms + 2u) > VCO_MAX);
  if (!bleibt) {
    ms = VCO_MAX / f;
    if (ms > 2048u) ms = 2048u;
    ms &= ~1UL;
  }
  // The VCO and its 16-bit fraction, then PLL B's a + b / c for it. The VCO
  // is 600 MHz at least, so a starts there.
  const uint32_t bruchMal = bruch * ms;
  uint32_t vco = f * ms + (bruchMal >> 16);
  uint32_t a = VCO_MIN / QUARZ;
  vco -= a * QUARZ;
  while (vco >= QUARZ) {
    vco -= QUARZ;
    ++a;
  }
  // b = (rest + fraction) / crystal x c, rounded; with c = crystal / 25 this
  // is (rest + fraction) / 25.
  const uint32_t schritt = QUARZ / NENNER;
  uint32_t b = (vco * 64u + ((bruchMal & 0xFFFFu) >> 10) + schritt * 32u) / (schritt * 64u);
  if (b == NENNER) {
    ++a;
    b = 0;
  }
  const uint32_t ganz = 128u * b / NENNER;
  uint8_t reg[STAND_GROESSE];
  parameter(reg, 128u * a + ganz - 512u, 128u * b - NENNER * ganz, NENNER, 0);
  parameter(&reg[8], 128u * ms - 512u, 0, 1, r);
  // One write from the first byte that changed to the last, so that no mix
  // of old and new divider reaches the output between two writes.
  uint8_t von = 0, bis = STAND_GROESSE;
  if (!standUnsicher) {
    while (von < bis && reg[von] == stand[von]) ++von;
    while (bis > von && reg[bis - 1u] == stand[bis - 1u]) --bis;
  }
  if (von < bis) {
    standUnsicher = !i2cSchreiben(ADRESSE, (uint8_t)(REG_PLLB + von), &reg[von], (uint8_t)(bis - von));
    for (uint8_t i = von; i < bis; ++i) stand[i] = reg[i];
  }
  teiler = (uint16_t)ms;
  rTeiler = r;
  if (!an) {
    schreiben(REG_AUSGAENGE_AUS, 0xFE);  // CLK0 only
    an = true;
  }
}
