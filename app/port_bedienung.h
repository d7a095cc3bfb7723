// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Sendeleitung;
class TForm1;

// The port as the operator sees and changes it: the lamp beside the Port
// group with its tooltip, one line on standard error when the port is not
// open or comes back, and the chooser in the Port group's context menu.
// Called after start-up; portBedienungBeenden before the window goes.
void portBedienungEinrichten(TForm1& form, Sendeleitung& port);
void portBedienungBeenden(Sendeleitung& port);
