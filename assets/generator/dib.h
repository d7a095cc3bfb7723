// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bytes.h"
#include "palette.h"

// The device-independent bitmap that BMP files and icons share:
// BITMAPINFOHEADER, a palette of 2^bits entries, rows bottom-up, uncompressed.
// An icon adds an AND mask after the rows (all clear: every pixel opaque) and
// gives twice the height in the header, counting the mask.
Bytes dib(const Indexbild& bild, int bitsProPixel, bool mitMaske);
