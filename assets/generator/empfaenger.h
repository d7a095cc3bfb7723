// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "leinwand.h"

// The window's decorative picture: an early valve receiver in a wooden
// cabinet, black front panel with dials, glowing valves on top and a black
// horn loudspeaker behind it, on white. 394 x 470 pixels.
Leinwand empfaengerZeichnen();
