// SPDX-License-Identifier: GPL-3.0-or-later
#include "fenster/ueber.h"

namespace {

constexpr Text kTitel = VFO_TEXT("Ueber", "Über vfo");
constexpr Text kZweck =
    VFO_TEXT("Ueber", "Stimmt einen selbstgebauten DDS-VFO über die serielle Schnittstelle ab.");
constexpr Text kLizenz = VFO_TEXT(
    "Ueber",
    "Freie Software unter der GNU General Public License, Version 3 oder (nach Ihrer Wahl) jeder "
    "späteren Version (GPL-3.0-or-later). Sie kommt ohne jede Gewährleistung.");

}  // namespace

UeberInhalt ueberInhalt(Sprache sprache) {
  return {uebersetzt(kTitel, sprache),
          std::string("vfo ") + VFO_VERSION,
          {uebersetzt(kZweck, sprache), uebersetzt(kLizenz, sprache)}};
}
