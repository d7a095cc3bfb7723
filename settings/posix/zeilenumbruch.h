// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// The line end of a text file the program starts on this system.
inline constexpr std::string_view kZeilenumbruch = "\n";
