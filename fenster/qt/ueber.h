// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// "Über vfo": the version, the licence and where the source is, with a
// button for Qt's own About box.
void ueberVfo(QWidget* fenster);
