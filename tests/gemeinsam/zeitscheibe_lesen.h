// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A thread's time slice as Linux shows it in /proc/.../sched.

#include <sys/utsname.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <string>

// The se.slice line of a sched file in ns; nullopt where there is none.
inline std::optional<long> zeitscheibe(const std::string& schedDatei) {
  std::ifstream datei(schedDatei);
  for (std::string zeile; std::getline(datei, zeile);) {
    long wert = 0;
    if (std::sscanf(zeile.c_str(), "se.slice : %ld", &wert) == 1) return wert;
  }
  return std::nullopt;
}

// Slices asked for with sched_setattr take effect from Linux 6.12.
inline bool kernKenntZeitscheiben() {
  utsname name{};
  int haupt = 0, neben = 0;
  if (uname(&name) != 0 || std::sscanf(name.release, "%d.%d", &haupt, &neben) != 2) return false;
  return haupt > 6 || (haupt == 6 && neben >= 12);
}
