// SPDX-License-Identifier: GPL-3.0-or-later
#include "tuning/frequenztext.h"

#include <charconv>
#include <string>

namespace {

// The texts are built in one string each: every command that tunes makes two
// of them before its message leaves.
std::string gruppiert(const char* vor, std::int32_t wert, const char* nach) {
  // The magnitude as unsigned, so that -2147483648 needs no special case.
  const std::uint32_t betrag = wert < 0 ? 0u - static_cast<std::uint32_t>(wert)
                                        : static_cast<std::uint32_t>(wert);
  char ziffern[10];
  const int anzahl =
      static_cast<int>(std::to_chars(ziffern, ziffern + sizeof ziffern, betrag).ptr - ziffern);
  std::string text(vor);
  text.reserve(text.size() + 1 + anzahl + 2 + std::char_traits<char>::length(nach));
  if (wert < 0) text += '-';
  for (int i = 0; i < anzahl; ++i) {
    text += ziffern[i];
    const int danach = anzahl - 1 - i;  // digits after this one
    if (danach == 3 || danach == 6) text += '.';
  }
  text += nach;
  return text;
}

}  // namespace

std::string inttostrdez(std::int32_t wert) { return gruppiert("", wert, ""); }

std::string skalaText(std::int32_t frequenz) { return gruppiert("", frequenz, " Hz"); }

std::string vfoText(std::int32_t vfoFrequenz) { return gruppiert("VFO = ", vfoFrequenz, " Hz"); }

std::string zfKnopfText(std::int32_t zwischenfrequenz) {
  return gruppiert("&ZF = ", zwischenfrequenz, " Hz");
}
