// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "funk/funkgeraet.h"

// The two VFOs a station program sees.
enum class Vfo { a, b };

// The radio as station software sees it, one for every port and protocol
// (rigctld and Kenwood CAT), so that all of them tell the same story: VFO A
// and VFO B, the VFO it receives on (the dial), split (transmit on the other
// VFO), the transmit state a client reports, and the mode.
//
// The dial is the receiving VFO. While split is on and a client reports
// transmit, the generator is on the transmit VFO (with the band's IF, under
// the same limit check); at receive it goes back to the dial. Without split
// or without transmit nothing but the dial reaches the generator.
class Funkmodell {
 public:
  explicit Funkmodell(Funkgeraet& geraet) : geraet_(geraet) {}
  Funkmodell(const Funkmodell&) = delete;
  Funkmodell& operator=(const Funkmodell&) = delete;

  // What a VFO frequency may be as things stand.
  Frequenzbereich bereich() const { return geraet_.bereich(); }

  // The receiving VFO's frequency is the dial; the other keeps its own
  // (until first set, the dial's).
  std::int32_t frequenz(Vfo vfo) const;
  // The receiving VFO moves the dial as a frequency from the control port
  // does; the other VFO is kept, and while it transmits it goes to the
  // generator. False for a frequency outside bereich(): nothing changes,
  // nothing is sent.
  bool frequenzSetzen(Vfo vfo, std::int64_t hz);

  Vfo empfangsVfo() const { return empfang_; }
  // Receives on vfo: the dial moves to its frequency, and split ends (a
  // TS-2000's FR and Hamlib's set_vfo). False when that frequency is refused.
  bool empfangsVfoSetzen(Vfo vfo);

  bool split() const { return split_; }
  Vfo sendeVfo() const { return sende_; }
  // Split on with vfo to transmit on, or off (transmit on the receiving VFO).
  // False when transmitting and the new transmit frequency is refused.
  bool splitSetzen(bool an, Vfo vfo);
  // A TS-2000's FT: split is on while it differs from the receiving VFO.
  bool sendeVfoSetzen(Vfo vfo) { return splitSetzen(vfo != empfang_, vfo); }

  bool sendet() const { return sendet_; }
  // The transmit state a client reports. False when split would put the
  // generator on a refused frequency: it stays on receive, nothing is sent.
  bool sendenSetzen(bool an);

  const std::string& modus() const { return modus_; }  // Hamlib's name: "USB", "CW", ...
  std::int64_t passband() const { return passband_; }  // Hz
  // Stored only: the VFO tunes the same in every mode. passband -1 keeps it.
  void modusSetzen(std::string modus, std::int64_t passband);

  // Runs after each change a client makes through this model (for the
  // auto-information of the CAT port). One at a time; empty ends it.
  void beiAenderung(std::function<void()> geaendert) { geaendert_ = std::move(geaendert); }

 private:
  // Where the generator is to be: the transmit frequency while split
  // transmits, otherwise the dial.
  std::optional<std::int32_t> sendefrequenz() const;
  // Puts the generator where sendefrequenz() says, if it moved.
  void generatorNachfuehren(std::optional<std::int32_t> vorher);
  void geaendert() const {
    if (geaendert_) geaendert_();
  }

  Funkgeraet& geraet_;
  std::array<std::optional<std::int32_t>, 2> gespeichert_;  // the VFO that is not the dial
  Vfo empfang_ = Vfo::a;
  Vfo sende_ = Vfo::a;
  bool split_ = false;
  bool sendet_ = false;
  std::string modus_ = "USB";
  std::int64_t passband_ = 3000;
  std::function<void()> geaendert_;
};
