// SPDX-License-Identifier: GPL-3.0-or-later
#include "tuning/abstimmung.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "bandplan/amateurband.h"
#include "tuning/abstimmwort.h"
#include "tuning/frequenztext.h"
#include "tuning/tabellen.h"
#include "tuning/zahleingabe.h"

namespace {

// Up and Down wrap at the 32-bit limits, without a message: the change is
// worked out modulo 2^32 (Down is one step times -1).
std::int32_t verschoben(std::int32_t frequenz, std::int32_t rasten, std::int32_t hertz) {
  return static_cast<std::int32_t>(
      static_cast<std::uint32_t>(frequenz) +
      static_cast<std::uint32_t>(rasten) * static_cast<std::uint32_t>(hertz));
}

constexpr int kEinHertzIndex = 5;  // the 1 Hz step changes only the step

}  // namespace

void Abstimmung::frequenzausgabe(std::int32_t skala) { ausgeben(skala, false, z_.ZfAddieren); }

void Abstimmung::sendefrequenzAusgeben(std::int32_t skala) {
  ausgeben(skala, false, zfAddierenMit(amateurband(skala)));
}

// A message that can go out goes before the texts are set: the operator
// waits for the generator, and the window shows texts only when it next
// draws. The over-limit message and an error forming the word come after
// the texts, so that the window shows the state they are about.
void Abstimmung::ausgeben(std::int32_t skala, bool mitSkala, bool zfAddieren) {
  const std::int32_t v = vfoFrequenz(skala, zfEin_, zfAddieren, z_.Zwischenfrequenz);
  const auto texte = [&] {
    if (mitSkala) fenster_.skalaZeigen(z_.Frequenz);
    fenster_.vfoZeigen(v);
  };
  if (v > z_.Endfrequenz) {
    texte();
    fenster_.ueberGrenzeMelden();
    return;
  }
  try {
    port_.senden(abstimmnachricht(abstimmwort(v, z_.Taktfrequenz)));
  } catch (...) {
    texte();
    throw;
  }
  texte();
}

void Abstimmung::verstimmen(std::int32_t rasten, std::int32_t hertz) {
  z_.Frequenz = verschoben(z_.Frequenz, rasten, hertz);
  ausgeben(z_.Frequenz, true, z_.ZfAddieren);
}

void Abstimmung::schrittWaehlen(int index) {
  if (!schritt_.setzen(index)) return;
  fenster_.auswahlZeigen(Gruppe::schritt, schritt_.index());
  schrittUebernehmen();
}

void Abstimmung::bandWaehlen(int index) {
  if (!band_.setzen(index)) return;
  fenster_.auswahlZeigen(Gruppe::band, band_.index());
  bandUebernehmen();
  ausgeben(z_.Frequenz, true, z_.ZfAddieren);
}

void Abstimmung::zfSchalten(bool an) {
  if (an == zfEin_) return;
  zfEin_ = an;
  fenster_.zfSchalterZeigen(an);
  frequenzausgabe(z_.Frequenz);
}

void Abstimmung::schrittUebernehmen() {
  const int index = schritt_.index();
  if (index < 0 || index >= static_cast<int>(kSchritte.size())) return;
  z_.Schrittweite = kSchritte[static_cast<std::size_t>(index)].weite;
  if (index == kEinHertzIndex) return;
  z_.Frequenz = z_.Frequenz / z_.Schrittweite * z_.Schrittweite;
  ausgeben(z_.Frequenz, true, z_.ZfAddieren);
}

void Abstimmung::schrittMenue(int index) {
  schrittWaehlen(index);
  schrittUebernehmen();
}

void Abstimmung::bandUebernehmen() {
  const int band = band_.index();
  if (band < 0 || band >= static_cast<int>(kBaender.size())) return;
  z_.Frequenz = z_.Bandfrequenz[static_cast<std::size_t>(band)];
  zfVorzeichenUebernehmen(band);
}

void Abstimmung::zfVorzeichenUebernehmen(int band) { z_.ZfAddieren = ((z_.ZfAddition >> band) & 1) != 0; }

void Abstimmung::frequenzEingeben() {
  const std::string text =
      fenster_.eingabe(VFO_TEXT("Kern", "Frequenz"), VFO_TEXT("Kern", "Frequenz in Hz eingeben!"),
                       std::to_string(z_.Frequenz));
  skalaSetzen(strToInt(text));
}

void Abstimmung::skalaSetzen(std::int32_t skala) {
  z_.Frequenz = skala;
  ausgeben(z_.Frequenz, true, z_.ZfAddieren);
}

bool Abstimmung::zfAddierenMit(int band) const {
  if (band < 0 || band == band_.index()) return z_.ZfAddieren;
  return ((z_.ZfAddition >> std::min(band, static_cast<int>(kBaender.size()) - 1)) & 1) != 0;
}

void Abstimmung::abrufen(std::int32_t skala, int band) {
  if (band >= 0 && band_.setzen(band)) {
    fenster_.auswahlZeigen(Gruppe::band, band_.index());
    zfVorzeichenUebernehmen(band_.index());
  }
  skalaSetzen(skala);
}

void Abstimmung::fernAbstimmen(std::int32_t skala) { abrufen(skala, amateurband(skala)); }

bool Abstimmung::fernAbstimmbar(std::int32_t skala) const {
  return abstimmbereich(zfAddierenMit(amateurband(skala))).enthaelt(skala);
}

Frequenzbereich Abstimmung::abstimmbereich(bool zfAddieren) const {
  if (z_.Taktfrequenz == 0) return {1, 0};
  // The offset of the VFO frequency from the dial, as frequenzausgabe forms it.
  const std::int64_t versatz = vfoFrequenz(0, zfEin_, zfAddieren, z_.Zwischenfrequenz);
  // Dial and VFO frequency both stay within 0 .. 2^31-1, where the 32-bit sum
  // of frequenzausgabe cannot wrap.
  return {std::max<std::int64_t>(0, -versatz),
          std::min<std::int64_t>(INT32_MAX, std::int64_t{z_.Endfrequenz} - versatz)};
}

void Abstimmung::taktSetzen(std::int32_t takt) {
  z_.Taktfrequenz = takt;
  frequenzausgabe(z_.Frequenz);
}

void Abstimmung::generatorSetzen(const Generatorwerte& w) {
  z_.Taktfrequenz = w.takt;
  z_.Endfrequenz = w.endfrequenz;
  z_.Zwischenfrequenz = w.zwischenfrequenz;
  z_.Bandfrequenz = w.bandfrequenz;
  z_.ZfAddition = w.zfAddition;
  const int band = band_.index();
  if (band >= 0 && band < static_cast<int>(kBaender.size())) zfVorzeichenUebernehmen(band);
  fenster_.zfKnopfTextSetzen(zfKnopfText(z_.Zwischenfrequenz));
  frequenzausgabe(z_.Frequenz);
}

void Abstimmung::zfEingeben() {
  const std::string text =
      fenster_.eingabe(VFO_TEXT("Kern", "Zwischenfrequenz"),
                       VFO_TEXT("Kern", "Zwischenfrequenz in Hz eingeben!"),
                       std::to_string(z_.Zwischenfrequenz));
  z_.Zwischenfrequenz = strToInt(text);
  fenster_.zfKnopfTextSetzen(zfKnopfText(z_.Zwischenfrequenz));
  frequenzausgabe(z_.Frequenz);
}
