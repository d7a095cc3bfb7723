// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Steuerport;
class TForm1;
struct Aufruf;
struct Vorlieben;

// Start-up: --rigctld for this run, else the choice kept in vfo.conf, else
// nothing listens.
void steuerportStarten(Steuerport& steuerport, const Aufruf& aufruf, const Vorlieben& vorlieben);

// "E&xtras" -> "Steuerport (rigctld) ...": the dialog, its state line kept
// current while it is open; OK applies the choice at once and keeps it in
// vfo.conf.
void steuerportAnbieten(TForm1& form, Steuerport& steuerport);
