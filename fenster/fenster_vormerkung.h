// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "tuning/bedienfeld.h"

// Stands in for the main window until it is built. Start-up sends the first
// tuning message before the window makes its controls, which under Wine
// takes longer than everything else up to that message; what start-up shows
// meanwhile is kept here and handed to the window when it is there, and
// from then on every call goes straight to it.
class FensterVormerkung final : public Bedienfeld {
 public:
  // The built window: it gets what was shown so far, the over-limit
  // messages last, then every call.
  void anbinden(Bedienfeld& fenster);

  void skalaZeigen(std::int32_t frequenz) override;
  void vfoZeigen(std::int32_t vfoFrequenz) override;
  void zfKnopfTextSetzen(const Meldung& text) override;
  void titelSetzen(const std::string& text) override;
  void auswahlZeigen(Gruppe gruppe, int index) override;
  void gruppeFreigeben(Gruppe gruppe) override;
  void zfSchalterZeigen(bool an) override;
  void ueberGrenzeMelden() override;
  // Nobody can answer before the window is there: the default.
  std::string eingabe(const Text& titel, const Text& frage, const std::string& vorgabe) override;
  void schliessen() override;
  void portZeigen(bool offen, const Meldung& text) override;

 private:
  static constexpr std::size_t kGruppen = 4;

  Bedienfeld* fenster_ = nullptr;
  std::optional<std::int32_t> skala_;
  std::optional<std::int32_t> vfo_;
  std::optional<Meldung> zfKnopf_;
  std::optional<std::string> titel_;
  std::array<std::optional<int>, kGruppen> auswahl_{};
  std::array<bool, kGruppen> freigegeben_{};
  std::optional<bool> zfSchalter_;
  std::optional<std::pair<bool, Meldung>> port_;
  int ueberGrenze_ = 0;
  bool schliessen_ = false;
};
