// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Numbers of the calibration dialog and its controls, shared by its
// resource script and its code; clear of fenster/win32/befehle.h's.

#define IDD_KALIBRIERUNG 300
#define IDC_ZAEHLER 301
#define IDC_SCHWEBUNG 302
#define IDC_ANLEITUNG 303
#define IDC_EINGABETEXT 304
#define IDC_EINGABE 305
#define IDC_ALTERTAKT_TEXT 306
#define IDC_ALTERTAKT 307
#define IDC_NEUERTAKT_TEXT 308
#define IDC_NEUERTAKT 309
#define IDC_AENDERUNG_TEXT 310
#define IDC_AENDERUNG 311
#define IDC_MELDUNG 312
#define IDC_HINWEIS 313
