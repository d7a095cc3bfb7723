// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

// Runs one command of the operator. An error it raises ends the command and is
// shown in the error display over `fenster`; the program then goes on. Every
// entry from Qt's event dispatch into a command passes through here, so no
// exception ever crosses Qt.
void imFehlerrahmen(QWidget* fenster, const std::function<void()>& befehl);
