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
#define IDD_GERAETE 105          // device chooser ("Gerät zuordnen")
#define IDC_GERAET_GEFUNDEN 106  // its caption above the list
#define IDC_GERAET_LISTE 107     // the ports found
#define IDC_GERAET_PORT_TEXT 108
#define IDC_GERAET_PORT 109      // COM 1..COM 4
#define IDC_GERAET_NAME_TEXT 110
#define IDC_GERAET_NAME 111      // the port's name, picked or typed
#define IDD_SPEICHER 112             // "Speicherliste"
#define IDC_SPEICHER_LISTE 113       // the memories
#define IDC_SPEICHER_HINWEISE 114    // lines of the file that were skipped
#define IDC_SPEICHER_ABRUFEN 115
#define IDC_SPEICHER_UMBENENNEN 116
#define IDC_SPEICHER_LOESCHEN 117
#define IDC_GERAET_AKTUALISIEREN 118  // the device chooser's: list the ports again
#define IDC_GERAET_GRUND 119          // why OK was refused
#define IDD_BERICHT 130               // the import's report
#define IDC_BERICHT_TEXT 131          // the count and the first reasons
#define IDC_BERICHT_EINZELHEITEN 132  // every reason, to scroll through
