// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// One option's rows of the help: its names in a column breite characters
// wide, then its description broken into lines as QCommandLineParser broke
// it, so that the help reads as it always did.
std::string optionsZeilen(const std::string& namen, std::size_t breite,
                          const std::string& beschreibung);
