// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

// The VFO frequency: the dial frequency, plus or minus the IF when the IF is
// switched on, in 32-bit two's-complement arithmetic (wrapping).
std::int32_t vfoFrequenz(std::int32_t skala, bool zfEin, bool zfAddieren,
                         std::int32_t zwischenfrequenz);

// The DDS tuning word for a VFO frequency at the given reference clock:
// round(2^32 / takt * vfo), half to even, low 32 bits. A clock of 0 raises
// EGleitkommaDivision.
std::uint32_t abstimmwort(std::int32_t vfo, std::int32_t takt);

// The five bytes on the wire: the word least significant byte first, then 'P'.
inline constexpr std::uint8_t kBefehlsbyte = 0x50;
using Abstimmnachricht = std::array<std::uint8_t, 5>;
Abstimmnachricht abstimmnachricht(std::uint32_t wort);
