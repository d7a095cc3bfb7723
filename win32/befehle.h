// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Numbers of the window's resources, controls and menu entries, shared by the
// resource script and the code. Nothing is 1 or 2: the dialog manager sends
// those (IDOK, IDCANCEL) for Enter and Escape on the main window.

#define IDI_QWIRP 100          // icon
#define IDB_EMPFAENGER 101     // picture
#define IDD_EINGABE 102        // number-entry dialog
#define IDC_FRAGE 103          // its prompt
#define IDC_ZEILE 104          // its edit box

// Controls of the main window.
#define ID_BUTTON1 201         // Up
#define ID_BUTTON2 202         // Down
#define ID_BUTTON3 203         // frequency entry
#define ID_BUTTON4 204         // quit
#define ID_BUTTON5 205         // IF entry
#define ID_CHECKBOX1 206
#define ID_IMAGE1 207
// Radio items: the group's base plus the item index.
#define ID_RADIOGROUP1 300     // step, 6 items
#define ID_RADIOGROUP2 310     // band, 9 items
#define ID_RADIOGROUP3 320     // port, 4 items
#define ID_RADIOGROUP4 330     // speed, 4 items
#define ID_GRUPPENENDE 340

// Menu entries; the shortcuts send the same numbers.
#define ID_BEENDEN1 401
#define ID_FREQUENZ2 402
#define ID_UP1 403
#define ID_DOWN1 404
#define ID_ZWISCHENFREQUENZ1 405
#define ID_QUIT1 406
#define ID_N100KHZ1 410        // the six step entries follow in order
