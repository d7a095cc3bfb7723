// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

// Hamlib's own clients of the control port, as station software meets it,
// and what both programs (vfo and vfo.exe) answer alike.

// Debian's rigctl through Hamlib's NET rigctl backend (-m 2) at
// 127.0.0.1:port: its output, standard error included.
std::string rigctl(int port, const std::string& befehle);

// Debian's rigctl through one of Hamlib's Kenwood backends (2014 TS-2000,
// 2028 TS-480) at ziel: a serial device (at 9600 bit/s) or 127.0.0.1:PORT.
// Its output, standard error included.
std::string kenwoodRigctl(int modell, const std::string& ziel, const std::string& befehle);

// python3-hamlib, as scripts and loggers use it: opens the rig at
// 127.0.0.1:port, sets hz and reads it back. Its output ("HZ STATUS") and
// exit code.
std::pair<std::string, int> pythonHamlib(int port, std::int32_t hz);

// The tuning message for a dial frequency after a first start without
// vfo.cfg: 30 m, the IF of 9 MHz added, clock 100 MHz, limit 35 MHz; so the
// dial can be tuned from 0 to kObereGrenze Hz. zfAddiert false: on a band
// that subtracts the IF (20 m to 10 m), where a remote frequency there
// leads.
std::vector<std::uint8_t> nachrichtFuer(std::int32_t skala, bool zfAddiert = true);
inline constexpr std::int32_t kObereGrenze = 26000000;

// Lines the control port refuses, each with its answer; none of them
// reaches the line.
struct Abgelehnt {
  const char* zeile;
  const char* antwort;
};
std::span<const Abgelehnt> abgelehnteZeilen();
