// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class TForm1;

// "Speicherliste ...": the memories, one a row, as the Qt window's dialog.
// Enter or a double click on a row recalls it (the dialog stays open); the
// buttons recall, rename and delete the selected one; Escape closes.
void speicherliste(TForm1& form);
