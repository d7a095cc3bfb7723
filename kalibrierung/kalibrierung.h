// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The generator's reference clock worked out from a measurement. A DDS puts
// out V x (true clock / clock the program assumes) where the program asks
// for V, so one measured frequency against the one asked for gives the true
// clock:
//   counter on the VFO output:  clock x counted / V
//   zero-beat on a station K:   clock x V(K) / V(dial), where the dial
//                               stands when the station beats to zero.

enum class KalibrierFehler {
  keiner,
  keineVfoFrequenz,  // the frequency asked for is 0 or negative
  zuWeit,            // more than kKalibrierGrenzePpm from the old clock
  ausserhalb,        // the result (or the old clock) outside 1 .. 2^31 - 1
};

inline constexpr std::int64_t kKalibrierGrenzePpm = 1000;

struct Taktvorschlag {
  KalibrierFehler fehler = KalibrierFehler::keiner;
  std::int64_t takt = 0;  // the new clock in Hz, rounded to the nearest hertz

  // The change from the old clock, in Hz and in parts per million.
  std::int64_t aenderung(std::int32_t alt) const { return takt - alt; }
  double ppm(std::int32_t alt) const;
};

// The clock scaled by gemessen / erwartet (both in the same unit, up to
// millihertz of 32-bit frequencies, i.e. below 2^42), rounded to the
// nearest hertz, an exact half away from the old clock. erwartet must be
// positive; a change of more than 1000 ppm is taken for a typing error
// rather than an oscillator and refused, as is a result outside the clock's
// 32-bit range.
Taktvorschlag neuerTakt(std::int32_t takt, std::int64_t gemessen, std::int64_t erwartet);

// A counter's reading in Hz: digits, optionally a decimal point or comma
// and up to three decimals; blanks around it. In millihertz; nullopt for
// anything else or beyond 2^31 Hz.
std::optional<std::int64_t> millihertzLesen(std::string_view text);

// How far a clock rounded to 1 Hz can put a frequency f off: at most half a
// hertz of clock, scaled by f / clock.
double rundungsfehler(std::int64_t takt, double frequenz);
