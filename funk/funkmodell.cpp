// SPDX-License-Identifier: GPL-3.0-or-later
#include "funk/funkmodell.h"

#include <utility>

namespace {

std::size_t platz(Vfo vfo) { return vfo == Vfo::a ? 0 : 1; }

}  // namespace

std::int32_t Funkmodell::frequenz(Vfo vfo) const {
  if (vfo == empfang_) return geraet_.frequenz();
  return gespeichert_[platz(vfo)].value_or(geraet_.frequenz());
}

bool Funkmodell::frequenzSetzen(Vfo vfo, std::int64_t hz) {
  if (!bereich().enthaelt(hz)) return false;
  const auto vorher = sendefrequenz();
  const bool dial = vfo == empfang_;
  if (dial) {
    geraet_.frequenzSetzen(static_cast<std::int32_t>(hz));
  } else {
    gespeichert_[platz(vfo)] = static_cast<std::int32_t>(hz);
  }
  generatorNachfuehren(dial ? std::nullopt : vorher);
  geaendert();
  return true;
}

bool Funkmodell::empfangsVfoSetzen(Vfo vfo) {
  if (vfo == empfang_ && !split_) return true;
  const std::int32_t ziel = frequenz(vfo);
  const std::int32_t skala = geraet_.frequenz();
  if (!bereich().enthaelt(ziel)) return false;
  const auto vorher = sendefrequenz();
  gespeichert_[platz(empfang_)] = skala;
  gespeichert_[platz(vfo)].reset();
  empfang_ = sende_ = vfo;
  split_ = false;
  if (ziel != skala) {
    geraet_.frequenzSetzen(ziel);
    generatorNachfuehren(std::nullopt);
  } else {
    generatorNachfuehren(vorher);
  }
  geaendert();
  return true;
}

bool Funkmodell::splitSetzen(bool an, Vfo vfo) {
  const Vfo sende = an ? vfo : empfang_;
  if (sendet_ && sende != empfang_ && !bereich().enthaelt(frequenz(sende))) return false;
  const auto vorher = sendefrequenz();
  split_ = an;
  sende_ = sende;
  generatorNachfuehren(vorher);
  geaendert();
  return true;
}

bool Funkmodell::sendenSetzen(bool an) {
  if (an && split_ && sende_ != empfang_ && !bereich().enthaelt(frequenz(sende_))) return false;
  const auto vorher = sendefrequenz();
  sendet_ = an;
  generatorNachfuehren(vorher);
  geaendert();
  return true;
}

void Funkmodell::modusSetzen(std::string modus, std::int64_t passband) {
  modus_ = std::move(modus);
  if (passband != -1) passband_ = passband;
  geaendert();
}

std::optional<std::int32_t> Funkmodell::sendefrequenz() const {
  if (!sendet_ || !split_ || sende_ == empfang_) return std::nullopt;
  return frequenz(sende_);
}

// vorher is where the generator was beside the dial (nullopt: on the dial,
// or the dial has just been sent).
void Funkmodell::generatorNachfuehren(std::optional<std::int32_t> vorher) {
  const auto jetzt = sendefrequenz();
  if (jetzt == vorher) return;
  if (jetzt) {
    geraet_.generatorSetzen(*jetzt);
  } else if (bereich().enthaelt(geraet_.frequenz())) {
    geraet_.generatorSetzen(geraet_.frequenz());
  }
}
