// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdbool.h>
#include <stdint.h>

// The line from the PC on RXD (PD0), read from the times of its edges rather
// than by the USART: so every bit is judged by where its edges lie, and the
// speed, one of 9600, 19200, 38400 and 57600 bit/s, is found from the
// messages themselves.

// Timer 1 runs at F_CPU / 8: one tick is 0.5 us.
#define EMPFANG_TICKS_PRO_SEKUNDE 2000000UL

void empfangStart(void);

// Works off the edges seen since the last call. Returns true and sets *wort
// when a whole message arrived; of several, the newest. *vergangen gets the
// ticks since the previous call, for the caller's own clocks.
bool empfangArbeiten(uint32_t* wort, uint16_t* vergangen);
