// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "datei_handle.h"
#include "settings/ea_fehler.h"

// The operating system's file calls behind the settings file, one source per
// platform. Names are UTF-8 on Windows too. Failures come as the codes of
// EAFehler.

// Opens an existing regular file for reading. Returns nothing, or the error
// when the file is missing, cannot be read or is no regular file (a folder, a
// device, a FIFO); handle is then closed. Never waits for a writer or a device.
std::optional<EAFehler> dateiOeffnenLesen(const std::string& name, DateiHandle& handle);

// Whether an error of dateiOeffnenLesen means that the file is not there:
// on Windows also when its folder is not there either.
bool dateiFehlt(const EAFehler& fehler);

// Reads up to groesse bytes; 0 only at the end of the file. Raises EAFehler
// when the read fails.
std::size_t dateiLesen(const DateiHandle& handle, char* ziel, std::size_t groesse);

// Replaces the file's content with inhalt without ever leaving it half
// written: either the whole new content is in place or the old file is
// untouched. Only a regular file is replaced, and only one the user reaches
// by a plain open. Raises EAFehler.
void dateiErsetzen(const std::string& name, std::string_view inhalt);

// Makes the folders on the way to the file that are not there yet. Raises
// EAFehler when one cannot be made.
void ordnerAnlegen(const std::string& datei);

#ifdef _WIN32
// A name Windows gives in UTF-16 (a known folder, the open dialog's choice)
// as the file calls above take it: UTF-8, which they hand to Windows' wide
// calls, so that a name outside the system's code page opens too. Empty
// when it has no UTF-8 (a lone surrogate).
std::string dateiname(const std::wstring& name);
#endif
