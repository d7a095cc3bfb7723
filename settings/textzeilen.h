// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>
#include <vector>

#include "texte/meldung.h"

// The lines of a small text file a person may have edited (the memories,
// the band plan, an imported list): ends at LF or CR LF, a UTF-8 byte order
// mark at the start skipped. The views point into text.
std::vector<std::string_view> textzeilen(std::string_view text);

// text without blanks and tabs at either end.
std::string_view getrimmt(std::string_view text);

// Whole UTF-8 sequences only: no overlong forms, no surrogates.
bool gueltigesUtf8(std::string_view text);

// "Zeile 3: <grund>", lines counted from 1.
Meldung zeilenHinweis(std::size_t nummer, Meldung grund);
