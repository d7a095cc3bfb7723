// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "ablauf/programm.h"
#include "steuerport/win32/win32_ereignisquelle.h"
#include "tform1.h"

// vfo.exe under the core's assembly: its window, its message loop, and for
// what start-up could not read, standard error (where a caller gave one)
// and, since a started program has none, a box beside the shown window.
class ProgrammfensterWin32 final : public Programmfenster {
 public:
  ProgrammfensterWin32(HINSTANCE instanz, int anzeigeart)
      : instanz_(instanz), anzeigeart_(anzeigeart) {}

  // The window, for the message loop.
  TForm1& form() { return *form_; }

  void bauen(Portanschluss& port) override { form_.emplace(instanz_, port); }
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
  void zeigen() override;
  void melden(const Meldung& zeile) override;
  void antworten(const Bescheid& bescheid) override;

 private:
  HINSTANCE instanz_;
  int anzeigeart_;
  std::string bericht_;  // the lines said so far, for the box
  std::optional<Win32Ereignisquelle> ereignisse_;
  std::optional<TForm1> form_;
};
