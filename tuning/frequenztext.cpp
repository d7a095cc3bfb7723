// SPDX-License-Identifier: GPL-3.0-or-later
#include "tuning/frequenztext.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>

#include "texte/zahlform.h"

namespace {

// Each text is put together in place and becomes a string once: a wheel
// notch forms the dial text before its message leaves, and every frame that
// shows a change forms both.
std::string gruppiert(std::string_view vor, std::int32_t wert, std::string_view nach,
                      Sprache sprache) {
  // The magnitude as unsigned, so that -2147483648 needs no special case.
  const std::uint32_t betrag = wert < 0 ? 0u - static_cast<std::uint32_t>(wert)
                                        : static_cast<std::uint32_t>(wert);
  char ziffern[10];
  const auto anzahl = std::to_chars(ziffern, ziffern + sizeof ziffern, betrag).ptr - ziffern;
  const char marke = tausenderZeichen(sprache);
  char text[32];  // the longest: "&ZF = -2147.483.648 Hz"
  char* p = std::copy(vor.begin(), vor.end(), text);
  if (wert < 0) *p++ = '-';
  for (std::ptrdiff_t i = 0; i < anzahl; ++i) {
    *p++ = ziffern[i];
    const std::ptrdiff_t danach = anzahl - 1 - i;  // digits after this one
    if (danach == 3 || danach == 6) *p++ = marke;
  }
  p = std::copy(nach.begin(), nach.end(), p);
  return std::string(text, p);
}

}  // namespace

std::string inttostrdez(std::int32_t wert, Sprache sprache) { return gruppiert("", wert, "", sprache); }

std::string skalaText(std::int32_t frequenz) {
  return gruppiert("", frequenz, " Hz", aktuelleSprache());
}

std::string vfoText(std::int32_t vfoFrequenz) {
  return gruppiert("VFO = ", vfoFrequenz, " Hz", aktuelleSprache());
}

// The number is grouped when the caption is worded, so that a change of
// language writes it anew.
Meldung zfKnopfText(std::int32_t zwischenfrequenz) {
  return {VFO_TEXT("Kern", "&ZF = %1 Hz"), {Meldung::zahl(zwischenfrequenz, inttostrdez)}};
}
