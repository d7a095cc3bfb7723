// SPDX-License-Identifier: GPL-3.0-or-later
#include "tuning/vfo_zustand.h"

VfoZustand vfoZustand;
