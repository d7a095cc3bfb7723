// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

// Parts of the program that need a library of Qt's that a plain start does
// not (Qt Serial Port for the device list) live in modules of their own,
// loaded the first time they are used: a start without them maps, relocates
// and keeps none of that code. It stays for its memory: with Qt Serial Port
// loaded at every start the program's peak is 1.11 of a bare Qt window's
// (bench_start), over the 1.1 it is held to.
//
// The entry `eintritt` of module `name`, or nullptr with the reason in fehler.
// A module stays loaded once it is.
QFunctionPointer zusatzmodul(const char* name, const char* eintritt, QString& fehler);
