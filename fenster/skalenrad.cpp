// SPDX-License-Identifier: GPL-3.0-or-later
#include "fenster/skalenrad.h"

namespace {

constexpr int kRaste = 120;         // one notch of a common wheel, eighths of a degree
constexpr int kAchtelProPixel = 8;  // a touchpad that reports pixels: 15 pixels a notch

}  // namespace

int Rasten::drehen(const Raddrehung& drehung, std::int32_t stelle) {
  int teil = drehung.ohneWinkel ? drehung.pixel * kAchtelProPixel : drehung.winkel;
  if (drehung.invertiert) teil = -teil;
  if (stelle != restStelle_) {
    rest_ = 0;
    restStelle_ = stelle;
  }
  rest_ += teil;
  const int rasten = rest_ / kRaste;
  rest_ -= rasten * kRaste;
  return rasten;
}
