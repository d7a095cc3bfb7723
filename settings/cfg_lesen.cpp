// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/cfg_lesen.h"

#include <optional>
#include <string>
#include <string_view>

#include "tuning/zahleingabe.h"

void read_cfg_line(TextDatei& datei, std::int32_t& ziel, std::int32_t vorgabe) {
  const std::optional<std::string> zeile = datei.zeileLesen();
  if (!zeile) {
    ziel = vorgabe;
    return;
  }
  std::string_view wert = *zeile;
  // The key is for the human reader and is never compared.
  if (const auto gleich = wert.find('='); gleich != std::string_view::npos) {
    wert.remove_prefix(gleich + 1);
  }
  ziel = zahlLesen(wert).value_or(vorgabe);
}

CfgWerte cfgLesen(TextDatei& datei) {
  CfgWerte werte{};
  for (std::size_t i = 0; i < kCfgZeilenzahl; ++i) {
    read_cfg_line(datei, werte[i], kCfgZeilen[i].fallback);
  }
  return werte;
}
