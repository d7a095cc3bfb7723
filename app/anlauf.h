// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Sendeleitung;
class TForm1;
struct VfoZustand;

// Start-up: the state from "vfo.cfg" or the built-in defaults, the
// selections with the commands they run, the port, the first tuning message.
// An error ends it where it is raised; the caller shows it.
void FormCreate(TForm1& form, VfoZustand& z, Sendeleitung& port);

// Opens and sets up the chosen port and names it in the window title.
void PortSetzen(TForm1& form, VfoZustand& z, Sendeleitung& port);
