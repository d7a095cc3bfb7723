// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Steuerport;
class TForm1;

// "E&xtras" -> "Steuerport (rigctld) ...": the dialog over the core's
// SteuerportWahl, its state line kept current while it is open.
void steuerportAnbieten(TForm1& form, Steuerport& steuerport);
