// SPDX-License-Identifier: GPL-3.0-or-later
#include "texte/zahlform.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace {

char komma(Sprache s) { return s == Sprache::deutsch ? ',' : '.'; }

// The digits of a whole number, grouped from the right.
std::string gruppiert(std::string_view ziffern, Sprache sprache) {
  std::string text;
  for (std::size_t i = 0; i < ziffern.size(); ++i) {
    if (i > 0 && (ziffern.size() - i) % 3 == 0) text += tausenderZeichen(sprache);
    text += ziffern[i];
  }
  return text;
}

}  // namespace

char tausenderZeichen(Sprache sprache) { return sprache == Sprache::deutsch ? '.' : ','; }

std::string zahlText(std::int64_t wert, Sprache sprache) {
  const std::uint64_t betrag =
      wert < 0 ? 0 - static_cast<std::uint64_t>(wert) : static_cast<std::uint64_t>(wert);
  char ziffern[24];
  const auto ende = std::to_chars(ziffern, ziffern + sizeof ziffern, betrag).ptr;
  return (wert < 0 ? "-" : "") + gruppiert(std::string_view(ziffern, ende - ziffern), sprache);
}

// printf's rounding takes an exact half to the even digit; the window's
// numbers have always taken it away from zero. 25 digits more than shown
// tell a double of up to 2^53 from such a half, and the first of them
// rounds.
std::string zahlText(double wert, int stellen, Sprache sprache) {
  char puffer[400];
  const auto ende = std::to_chars(puffer, puffer + sizeof puffer, std::fabs(wert),
                                  std::chars_format::fixed, stellen + 25)
                        .ptr;
  std::string ziffern(puffer, ende);
  const std::size_t punkt = ziffern.find('.');
  std::string ganz = ziffern.substr(0, punkt);
  std::string teil = ziffern.substr(punkt + 1, static_cast<std::size_t>(stellen));
  if (ziffern[punkt + 1 + static_cast<std::size_t>(stellen)] >= '5') {
    std::string alle = ganz + teil;
    std::size_t i = alle.size();
    while (i > 0 && alle[i - 1] == '9') alle[--i] = '0';
    if (i == 0) {
      alle.insert(alle.begin(), '1');
    } else {
      ++alle[i - 1];
    }
    ganz = alle.substr(0, alle.size() - teil.size());
    teil = alle.substr(ganz.size());
  }
  std::string text = (wert < 0 ? "-" : "") + gruppiert(ganz, sprache);
  if (stellen > 0) text += komma(sprache) + teil;
  return text;
}
