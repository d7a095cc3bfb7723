// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class TForm1;
struct VfoZustand;

// Writes "vfo.cfg" from the state and the window's selections.
void cfg_write(TForm1& form, VfoZustand& z);

// The quit command: save, then close. A failed save raises and leaves the
// window open.
void Button4Click(TForm1& form, VfoZustand& z);
