#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "datei_handle.h"

// The operating system's file calls behind the settings file, one source per
// platform. Failures come as the codes of EAFehler.

// Opens an existing file for reading. Returns 0, or the error code when the
// file is missing, cannot be read or is a folder; handle is then closed.
int dateiOeffnenLesen(const std::string& name, DateiHandle& handle);

// Reads up to groesse bytes; 0 only at the end of the file. Raises EAFehler
// when the read fails.
std::size_t dateiLesen(const DateiHandle& handle, char* ziel, std::size_t groesse);

// Replaces the file's content with inhalt without ever leaving it half
// written: either the whole new content is in place or the old file is
// untouched. Raises EAFehler.
void dateiErsetzen(const std::string& name, std::string_view inhalt);
