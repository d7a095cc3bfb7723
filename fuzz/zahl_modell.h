// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// A second reading of the number syntax, built on std::from_chars instead of
// hand-written digit loops, for the fuzz targets to hold zahlLesen against:
// leading spaces, then a signed decimal in the 32-bit range or one of the
// prefixes "$", "x", "X", "0x", "0X" with hex digits up to FFFFFFFF, taken
// as the signed 32-bit number with the same bits; nothing after the digits.
std::optional<std::int32_t> zahlModell(std::string_view text);
