// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "funk/funkgeraet.h"
#include "tuning/abstimmung.h"

// The control port's view of a window: its dial and its tuning commands. A
// remote frequency goes the frequency entry's way, inside the window's
// command boundary (befehl), so that an error is shown as the operator's
// would be.
class FensterGeraet final : public Funkgeraet {
 public:
  using Befehlsrahmen = std::function<void(const std::function<void()>&)>;

  FensterGeraet(Abstimmung& abstimmung, Befehlsrahmen befehl)
      : abstimmung_(abstimmung), befehl_(std::move(befehl)) {}

  // A window with abstimmung() and befehl(handler), Qt's or Win32's.
  template <typename Fenster>
    requires requires(Fenster& f) { f.befehl(std::function<void()>()); }
  explicit FensterGeraet(Fenster& form)
      : FensterGeraet(form.abstimmung(),
                      [&form](const std::function<void()>& handler) { form.befehl(handler); }) {}

  std::int32_t frequenz() const override { return abstimmung_.zustand().Frequenz; }
  Frequenzbereich bereich() const override { return abstimmung_.abstimmbereich(); }
  void frequenzSetzen(std::int32_t hz) override {
    befehl_([this, hz] { abstimmung_.skalaSetzen(hz); });
  }
  void generatorSetzen(std::int32_t hz) override {
    befehl_([this, hz] { abstimmung_.frequenzausgabe(hz); });
  }

 private:
  Abstimmung& abstimmung_;
  Befehlsrahmen befehl_;
};
