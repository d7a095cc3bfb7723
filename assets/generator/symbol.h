// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "leinwand.h"

// The program icon: three yellow waves crossed by a rising red arrow over the
// word QWIRP, on blue. The design is laid out on a 32 x 32 grid and drawn at
// `groesse` pixels square. At 32 pixels it takes one sample per pixel, so
// every pixel is one of the four colours and fits the standard 16 colours.
Leinwand symbolZeichnen(int groesse);

// The same design as scalable vector graphics, for icon themes.
std::string symbolSvg();
