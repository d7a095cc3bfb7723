// SPDX-License-Identifier: GPL-3.0-or-later
#include "katport/kat_angabe.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "serial/serial_port.h"

bool katGeschwindigkeit(std::int32_t baudrate) {
  constexpr std::array<std::int32_t, 6> kGeschwindigkeiten{4800, 9600, 19200, 38400, 57600, 115200};
  return std::ranges::find(kGeschwindigkeiten, baudrate) != kGeschwindigkeiten.end();
}

std::optional<KatGeraet> katGeraet(std::string_view wert) {
  KatGeraet geraet;
  // A speed is the digits after the last ':'; a path may hold ':' elsewhere.
  const std::size_t trenner = wert.rfind(':');
  if (trenner != std::string_view::npos) {
    const std::string_view zahl = wert.substr(trenner + 1);
    if (!zahl.empty() && std::ranges::all_of(zahl, [](char c) { return c >= '0' && c <= '9'; })) {
      const auto [ende, fehler] =
          std::from_chars(zahl.data(), zahl.data() + zahl.size(), geraet.baudrate);
      if (fehler != std::errc() || !katGeschwindigkeit(geraet.baudrate)) return std::nullopt;
      wert = wert.substr(0, trenner);
    }
  }
  const std::optional<std::string> pfad = geraetName(std::string(wert));
  if (!pfad) return std::nullopt;
  geraet.pfad = *pfad;
  return geraet;
}
