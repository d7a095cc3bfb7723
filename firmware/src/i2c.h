// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdbool.h>
#include <stdint.h>

// An I2C bus master on A4 (SDA, PC4) and A5 (SCL, PC5), driven open-drain by
// hand: the pins only ever pull low; the module's resistors pull up. Just
// under 400 kHz, the fast mode of the Si5351.

void i2cStart(void);
// Writes anzahl bytes to consecutive registers from register; false when the
// chip did not acknowledge.
bool i2cSchreiben(uint8_t adresse, uint8_t register_, const uint8_t* daten, uint8_t anzahl);
