// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class TForm1;

// "S&peicher" -> "Bandplan anzeigen": the line as vfo.conf has it at start,
// the operator's choice taking effect at once and kept there. The band plan
// is read when the line is first shown; what was skipped of a user's file
// goes to standard error.
void bandplanWahlAnbieten(TForm1& form, bool an);
