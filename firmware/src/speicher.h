// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdbool.h>
#include <stdint.h>

// The last applied tuning word in EEPROM, for the next power-up.

// The stored word; false and word 0 when none is stored or it was cut off
// while writing.
bool speicherLesen(uint32_t* wort);
// Called with every pass of the main loop: the word now applied and the time
// since the last call. Writes the word once it has stood for two seconds and
// differs from the stored one, a byte at a time without waiting.
void speicherPflegen(uint32_t wort, uint16_t vergangen);
