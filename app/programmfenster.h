// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "ablauf/programm.h"
#include "fenster/qt/tform1.h"
#include "steuerport/qt/qt_ereignisquelle.h"

// The Qt program under the core's assembly: its window, its event loop, and
// standard error for what start-up could not read.
class ProgrammfensterQt final : public Programmfenster {
 public:
  void bauen(Portanschluss& port) override { form_.emplace(port); }
  void abbauen() override { form_.reset(); }
  Bedienfeld& bedienfeld() override { return *form_; }
  Sitzung& sitzung() override { return form_->sitzung(); }
  void befehl(const std::function<void()>& handler) override { form_->befehl(handler); }
  void anlaufen() override { form_->FormCreate(); }
  PortBedienung::ImFenster imFenster() override;
  // Made when the control port is: after the first tuning message.
  Ereignisquelle& ereignisse() override {
    if (!ereignisse_) ereignisse_.emplace();
    return *ereignisse_;
  }
  void anbieten(Programm& programm) override;
  void zeigen() override { form_->show(); }
  void melden(const Meldung& zeile) override;
  void antworten(const Bescheid& bescheid) override;

 private:
  std::optional<QtEreignisquelle> ereignisse_;
  std::optional<TForm1> form_;
};
