// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bytes.h"
#include "palette.h"

// A BMP file of 8 bits per pixel with a 256-colour palette.
Bytes bmpDatei(const Indexbild& bild);
