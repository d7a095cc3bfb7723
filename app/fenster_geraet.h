// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "rigctl/funkgeraet.h"
#include "fenster/qt/tform1.h"

// The control port's view of the program: the window's dial and its tuning
// commands. A remote frequency goes the frequency entry's way, inside the
// window's command boundary.
class FensterGeraet final : public Funkgeraet {
 public:
  explicit FensterGeraet(TForm1& form) : form_(form) {}

  std::int32_t frequenz() const override { return form_.abstimmung().zustand().Frequenz; }
  Frequenzbereich bereich() const override { return form_.abstimmung().abstimmbereich(); }
  void frequenzSetzen(std::int32_t hz) override {
    form_.befehl([this, hz] { form_.abstimmung().skalaSetzen(hz); });
  }

 private:
  TForm1& form_;
};
