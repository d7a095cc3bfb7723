// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class TForm1;

// "E&xtras" -> "Sprache: Deutsch" / "Sprache: English": the choice takes
// effect at once and is kept in vfo.conf for the next start.
void sprachwahlAnbieten(TForm1& form);
