// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "texte/meldung.h"

// The lines of a small text file a person may have edited (the memories,
// the band plan, an imported list): ends at LF or CR LF, a UTF-8 byte order
// mark at the start skipped. The views point into text.
std::vector<std::string_view> textzeilen(std::string_view text);

// The same lines, each with its line end ("\r\n", "\n", or nothing for a last
// line without one).
std::vector<std::string_view> textzeilenMitEnde(std::string_view text);

// The line end of the text's first line; for a text without one, the
// system's (kZeilenumbruch). Lines a program adds to a file then match it.
std::string_view zeilenumbruch(std::string_view text);

// text as a message quotes it: each control character as "\xNN", so that a
// NUL or a line end in a line read from a file neither cuts the message nor
// breaks it.
std::string sichtbar(std::string_view text);

// text without blanks and tabs at either end.
std::string_view getrimmt(std::string_view text);

// Whole UTF-8 sequences only: no overlong forms, no surrogates.
bool gueltigesUtf8(std::string_view text);

// "Zeile 3: <grund>", lines counted from 1.
Meldung zeilenHinweis(std::size_t nummer, Meldung grund);
