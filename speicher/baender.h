// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The band item (index into kBaender) whose amateur band holds hz, the
// band's edges as any ITU region allocates it, upper edge included; -1 for
// none.
int bandFuer(std::int64_t hz);

// The band item a caption names ("40 m", "40m", "160 M"; blanks and case do
// not count), or nothing.
std::optional<int> bandAusText(std::string_view text);
