#pragma once

#include <string>
#include <string_view>
#include <vector>

// The lines a settings file holds, worked out on the whole text at once for
// the fuzz target to hold the reader against: only what comes before the
// first byte 26 counts; each CR ends a line and takes an LF right after it
// along; a lone LF is part of the line. An empty text has no lines.
std::vector<std::string> zeilenModell(std::string_view inhalt);
