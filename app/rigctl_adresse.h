// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

#include "app/fernsteuerung.h"

// The value of --rigctld: empty (127.0.0.1:4532), PORT, ADDRESS:PORT or
// [IPv6]:PORT; nullopt for anything else. The address comes back in Qt's
// own writing of it, so that two ways of naming one address compare equal.
std::optional<Lauschadresse> rigctldAdresse(const QString& wert);
