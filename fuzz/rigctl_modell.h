// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// An independent reading of a set_freq argument: C's strtod over a text of
// digits, point and exponent only, rounded half away from zero, within 0 to
// 2^31 - 1 Hz.
std::optional<std::int32_t> frequenzModell(const std::string& text);
