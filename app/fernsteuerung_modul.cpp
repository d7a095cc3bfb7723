// SPDX-License-Identifier: GPL-3.0-or-later
// The module vfo_fernsteuerung: the parts of the control port that need Qt
// Network.
#include "app/rigctl_server.h"

extern "C" Q_DECL_EXPORT const Fernsteuerungsteile* vfoFernsteuerung() { return &kRigctlTeile; }
