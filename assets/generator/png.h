// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bytes.h"
#include "leinwand.h"

// A PNG file, 8-bit RGB. The data is stored, not compressed: that needs no
// deflate encoder, and the icons are small.
Bytes pngDatei(const Leinwand& bild);
