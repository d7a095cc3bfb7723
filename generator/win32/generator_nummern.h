// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Numbers of the generator dialog and its controls, shared by its resource
// script and its code; clear of the window's and the calibration's. A band's
// label, preset and check box are the first one's number plus the band index.

#define IDD_GENERATOR 400
#define IDC_GEN_BAUSTEIN_TEXT 401
#define IDC_GEN_BAUSTEIN 402
#define IDC_GEN_TAKT_TEXT 403
#define IDC_GEN_TAKT 404
#define IDC_GEN_ENDE_TEXT 405
#define IDC_GEN_ENDE 406
#define IDC_GEN_ZF_TEXT 407
#define IDC_GEN_ZF 408
#define IDC_GEN_BAENDER 409
#define IDC_GEN_KOPF_BAND 410
#define IDC_GEN_KOPF_VOREINSTELLUNG 411
#define IDC_GEN_KOPF_ZF 412
#define IDC_GEN_MELDUNG 413
#define IDC_GEN_HINWEIS 414
#define IDC_GEN_BAND_TEXT 420
#define IDC_GEN_BAND 430
#define IDC_GEN_BAND_ZF 440
