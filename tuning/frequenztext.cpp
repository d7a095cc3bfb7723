// SPDX-License-Identifier: GPL-3.0-or-later
#include "tuning/frequenztext.h"

std::string inttostrdez(std::int32_t wert) {
  // The magnitude as unsigned, so that -2147483648 needs no special case.
  const std::uint32_t betrag = wert < 0 ? 0u - static_cast<std::uint32_t>(wert)
                                        : static_cast<std::uint32_t>(wert);
  std::string text = std::to_string(betrag);
  if (text.size() > 3) text.insert(text.size() - 3, ".");
  if (text.size() > 7) text.insert(text.size() - 7, ".");
  return wert < 0 ? "-" + text : text;
}

std::string skalaText(std::int32_t frequenz) {
  return inttostrdez(frequenz) + " Hz";
}

std::string vfoText(std::int32_t vfoFrequenz) {
  return "VFO = " + inttostrdez(vfoFrequenz) + " Hz";
}

std::string zfKnopfText(std::int32_t zwischenfrequenz) {
  return "&ZF = " + inttostrdez(zwischenfrequenz) + " Hz";
}
