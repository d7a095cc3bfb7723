// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class TForm1;

// "S&peicher" -> "Bandplan anzeigen" on the Qt window (Bandplanzeile): the
// line as vfo.conf has it at start, the operator's choice taking effect at
// once and kept there.
void bandplanWahlAnbieten(TForm1& form, bool an);
