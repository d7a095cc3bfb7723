// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>

// One of the window's selections (step, band, port, speed): an item index
// from -1, nothing selected, to the last item. The window only shows it.
class Auswahl {
 public:
  constexpr Auswahl(int anzahl, int index) : anzahl_(anzahl), index_(index) {}

  constexpr int index() const { return index_; }

  // Clamps to -1 .. last item; true when the selection changed.
  constexpr bool setzen(int index) {
    index = std::clamp(index, -1, anzahl_ - 1);
    if (index == index_) return false;
    index_ = index;
    return true;
  }

 private:
  int anzahl_;
  int index_;
};
