// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Numbers of the program's resources, shared by the resource script and the
// code. Nothing is 1 or 2: the dialog manager sends those (IDOK, IDCANCEL)
// for Enter and Escape on the main window.

#define IDI_QWIRP 100          // icon
#define IDB_EMPFAENGER 101     // picture
#define IDD_EINGABE 102        // number-entry dialog
#define IDC_FRAGE 103          // its prompt
#define IDC_ZEILE 104          // its edit box
