// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The number syntax of the entry dialogs and of the settings file: leading
// blanks (space only), then either an optional sign and decimal digits within
// the 32-bit range, or "$", "x", "X", "0x" or "0X" and up to FFFFFFFF in hex,
// taken as a signed 32-bit value. Nothing may follow the digits.
std::optional<std::int32_t> zahlLesen(std::string_view text);

// The same, raising EKonvertierung with the text exactly as passed.
std::int32_t strToInt(const std::string& text);
