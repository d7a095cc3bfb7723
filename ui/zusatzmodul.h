// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

// Parts of the program that need a library of Qt's that a plain start does
// not (Qt Serial Port for the device list) live in modules of their own,
// loaded the first time they are used: a start without them maps, relocates
// and keeps none of that code.
//
// The entry `eintritt` of module `name`, or nullptr with the reason in fehler.
// A module stays loaded once it is.
QFunctionPointer zusatzmodul(const char* name, const char* eintritt, QString& fehler);
