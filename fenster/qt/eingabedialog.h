// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// The modal number-entry dialog, centred on the screen: `prompt` above a
// one-line edit that holds `vorgabe` selected. Returns the edited text when
// closed with "OK" (or Enter), else `vorgabe` unchanged ("Abbrechen", Escape,
// the close box).
QString InputBox(const QString& caption, const QString& prompt, const QString& vorgabe,
                 QWidget* fenster = nullptr);
