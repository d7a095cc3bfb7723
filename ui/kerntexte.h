// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The Qt-free core speaks German only; its texts (errors, port messages,
// dialog prompts, the IF button) are looked up here when they are shown, in
// the language the operator chose. A text with a value in it is matched
// against patterns ("E/A-Fehler %1"), and the values are looked up in turn,
// so a port message carries a translated reason. A text the table does not
// know is shown as it is.
QString kernText(const QString& deutsch);
