// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

// A picture of the program's own, read as the format it is in: Qt reads BMP
// and PNG itself, without asking (and so loading) each of its image plugins
// whether it knows the file.
QImage bildLesen(const QString& pfad, const char* format);

// The program's icon: the 32-pixel one of old (the same pixels as
// qwirp.ico) and larger ones for panels and task switchers. Each size is read
// when it is first asked for, so a desktop that never shows one keeps none.
QIcon programmsymbol();
