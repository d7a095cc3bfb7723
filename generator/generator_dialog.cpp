// SPDX-License-Identifier: GPL-3.0-or-later
#include "generator/generator_dialog.h"

#include <utility>

#include "tuning/zahleingabe.h"

namespace {

constexpr Text kAndererTakt = VFO_TEXT("GeneratorEinstellung", "Anderer Takt");
constexpr Text kTakt = VFO_TEXT("GeneratorEinstellung", "&Referenztakt (Hz):");
constexpr Text kEndfrequenz = VFO_TEXT("GeneratorEinstellung", "&Höchste VFO-Frequenz (Hz):");
constexpr Text kZwischenfrequenz = VFO_TEXT("GeneratorEinstellung", "&Zwischenfrequenz (Hz):");
// The refusal names the field as the operator knows it.
constexpr Text kTaktName = VFO_TEXT("GeneratorEinstellung", "Referenztakt");
constexpr Text kEndfrequenzName = VFO_TEXT("GeneratorEinstellung", "Höchste VFO-Frequenz");
constexpr Text kZwischenfrequenzName = VFO_TEXT("GeneratorEinstellung", "Zwischenfrequenz");
constexpr Text kBandName = VFO_TEXT("GeneratorEinstellung", "Voreinstellung %1");
constexpr Text kKeineZahl = VFO_TEXT(
    "GeneratorEinstellung",
    "%1: \"%2\" ist keine ganze Zahl von -2147483648 bis 2147483647 (oder hexadezimal mit $ oder "
    "0x).");

Meldung feldName(std::size_t feld) {
  switch (feld) {
    case kFeldTakt: return Meldung(kTaktName);
    case kFeldEndfrequenz: return Meldung(kEndfrequenzName);
    case kFeldZwischenfrequenz: return Meldung(kZwischenfrequenzName);
    default: return Meldung(kBandName, {Meldung::woertlich(kBaender[feld - kFeldBand0].beschriftung)});
  }
}

}  // namespace

GeneratorDialog::GeneratorDialog(const Generatorwerte& w) : maske_(w.zfAddition) {
  texte_[kFeldTakt] = std::to_string(w.takt);
  texte_[kFeldEndfrequenz] = std::to_string(w.endfrequenz);
  texte_[kFeldZwischenfrequenz] = std::to_string(w.zwischenfrequenz);
  for (std::size_t b = 0; b < kBaender.size(); ++b) {
    texte_[kFeldBand0 + b] = std::to_string(w.bandfrequenz[b]);
  }
}

std::string GeneratorDialog::feldText(std::size_t feld, Sprache sprache) {
  switch (feld) {
    case kFeldTakt: return uebersetzt(kTakt, sprache);
    case kFeldEndfrequenz: return uebersetzt(kEndfrequenz, sprache);
    case kFeldZwischenfrequenz: return uebersetzt(kZwischenfrequenz, sprache);
    default: return kBaender[feld - kFeldBand0].beschriftung;
  }
}

void GeneratorDialog::textSetzen(std::size_t feld, std::string text) { texte_[feld] = std::move(text); }

void GeneratorDialog::zfAddierenSetzen(std::size_t band, bool an) {
  const auto bit = static_cast<std::int32_t>(1u << band);
  maske_ = an ? (maske_ | bit) : (maske_ & ~bit);
}

void GeneratorDialog::bausteinWaehlen(int eintrag) {
  if (eintrag < 1 || eintrag > static_cast<int>(kBausteine.size())) return;
  texte_[kFeldTakt] = std::to_string(kBausteine[static_cast<std::size_t>(eintrag - 1)].takt);
}

Meldung GeneratorDialog::fehler() const {
  for (std::size_t feld = 0; feld < kGeneratorFelder; ++feld) {
    if (!zahlLesen(texte_[feld])) return Meldung(kKeineZahl, {feldName(feld), Meldung::woertlich(texte_[feld])});
  }
  return {};
}

GeneratorAnzeige GeneratorDialog::anzeige(Sprache sprache) const {
  GeneratorAnzeige a;
  a.bausteine.push_back(uebersetzt(kAndererTakt, sprache));
  const std::optional<std::int32_t> takt = zahlLesen(texte_[kFeldTakt]);
  for (std::size_t i = 0; i < kBausteine.size(); ++i) {
    a.bausteine.emplace_back(kBausteine[i].name);
    if (takt == kBausteine[i].takt) a.baustein = static_cast<int>(i) + 1;
  }
  const Meldung warum = fehler();
  a.meldung = warum.in(sprache);
  a.okErlaubt = warum.leer();
  return a;
}

std::optional<Generatorwerte> GeneratorDialog::annehmen() const {
  if (!fehler().leer()) return std::nullopt;
  const auto wert = [this](std::size_t feld) { return *zahlLesen(texte_[feld]); };
  Generatorwerte w;
  w.takt = wert(kFeldTakt);
  w.endfrequenz = wert(kFeldEndfrequenz);
  w.zwischenfrequenz = wert(kFeldZwischenfrequenz);
  for (std::size_t b = 0; b < kBaender.size(); ++b) w.bandfrequenz[b] = wert(kFeldBand0 + b);
  w.zfAddition = maske_;
  return w;
}
