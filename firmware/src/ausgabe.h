// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdint.h>

// The chip that makes the frequency; one of ad985x.c and si5351.c is linked.

// Brings the chip up after power-up or a reset, ready for its first word.
void ausgabeStart(void);
// Sets the output to the tuning word (frequency = word x clock / 2^32).
void ausgabeSetzen(uint32_t wort);
