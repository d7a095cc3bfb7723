// SPDX-License-Identifier: GPL-3.0-or-later
#include "rigctl_modell.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

std::optional<std::int32_t> frequenzModell(const std::string& text) {
  if (text.empty() || text.find_first_not_of("0123456789.eE+-") != std::string::npos) return std::nullopt;
  if (text[0] != '.' && (text[0] < '0' || text[0] > '9')) return std::nullopt;
  errno = 0;
  char* ende = nullptr;
  const double wert = std::strtod(text.c_str(), &ende);
  if (ende != text.c_str() + text.size() || errno == ERANGE) return std::nullopt;
  // Half away from zero, from the exact split into whole and fraction.
  double ganz = 0;
  const double bruch = std::modf(wert, &ganz);
  const double gerundet = bruch >= 0.5 ? ganz + 1 : ganz;
  if (gerundet < 0 || gerundet > 2147483647.0) return std::nullopt;
  return static_cast<std::int32_t>(gerundet);
}
