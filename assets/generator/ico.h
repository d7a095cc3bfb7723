// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bytes.h"
#include "palette.h"

// A Windows icon file holding one image of 16 colours (4 bits per pixel).
Bytes icoDatei(const Indexbild& bild);
