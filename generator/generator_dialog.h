// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "texte/meldung.h"
#include "tuning/generatorwerte.h"
#include "tuning/tabellen.h"

// The dialog's fixed captions, in either window.
inline constexpr Text kGeneratorTitel = VFO_TEXT("GeneratorEinstellung", "Generator");
inline constexpr Text kGeneratorBaustein = VFO_TEXT("GeneratorEinstellung", "&Baustein:");
inline constexpr Text kGeneratorBaender = VFO_TEXT("GeneratorEinstellung", "Bänder");
inline constexpr Text kGeneratorBand = VFO_TEXT("GeneratorEinstellung", "Band");
inline constexpr Text kGeneratorVoreinstellung =
    VFO_TEXT("GeneratorEinstellung", "Voreinstellung (Hz)");
inline constexpr Text kGeneratorZfAddieren = VFO_TEXT("GeneratorEinstellung", "ZF addieren");
inline constexpr Text kGeneratorHinweis = VFO_TEXT(
    "GeneratorEinstellung",
    "OK sendet die Frequenz gleich mit den neuen Werten; Quitt speichert sie in vfo.cfg.");
inline constexpr Text kGeneratorOk = VFO_TEXT("GeneratorEinstellung", "OK");
inline constexpr Text kGeneratorAbbrechen = VFO_TEXT("GeneratorEinstellung", "Abbrechen");
// An input takes no more than this many characters.
inline constexpr int kGeneratorEingabeLaenge = 32;

// The dialog's input fields: the clock, the limit and the IF, then the nine
// band presets in band order.
enum GeneratorFeld : std::size_t {
  kFeldTakt,
  kFeldEndfrequenz,
  kFeldZwischenfrequenz,
  kFeldBand0,
  kGeneratorFelder = kFeldBand0 + kBaender.size()
};

// A board the program knows, with the clock it needs.
struct Baustein {
  const char* name;  // the same in every language
  std::int32_t takt;
};
inline constexpr std::array<Baustein, 3> kBausteine{{
    {"AD9850 (125 MHz)", 125000000},
    {"AD9851 (30 MHz x 6 = 180 MHz)", 180000000},
    {"Si5351A (100 MHz)", 100000000},
}};

// What "Generator" shows, worded in one language.
struct GeneratorAnzeige {
  // The chooser's entries: "another clock" first, then kBausteine.
  std::vector<std::string> bausteine;
  int baustein = 0;  // the entry the clock's text names
  std::string meldung;  // why a value is refused; empty: none
  bool okErlaubt = false;
};

// The generator's settings without their widgets: the values as the
// operator types them, each read as a line of vfo.cfg is read (a 32-bit
// number, decimal or hex), the IF signs per band, and the boards to pick a
// clock from. OK takes all or nothing.
class GeneratorDialog {
 public:
  explicit GeneratorDialog(const Generatorwerte& werte);

  // The caption of a field (with its accelerator for the first three, the
  // band's own caption for a preset).
  static std::string feldText(std::size_t feld, Sprache sprache = aktuelleSprache());

  const std::string& text(std::size_t feld) const { return texte_[feld]; }
  void textSetzen(std::size_t feld, std::string text);
  bool zfAddieren(std::size_t band) const { return ((maske_ >> band) & 1) != 0; }
  void zfAddierenSetzen(std::size_t band, bool an);
  // An entry of the chooser: a board puts its clock in the clock's field;
  // "another clock" leaves it.
  void bausteinWaehlen(int eintrag);

  GeneratorAnzeige anzeige(Sprache sprache = aktuelleSprache()) const;

  // OK: the values, or nullopt while one is refused.
  std::optional<Generatorwerte> annehmen() const;

 private:
  // The first field that does not read as a number, with why.
  Meldung fehler() const;

  std::array<std::string, kGeneratorFelder> texte_;
  std::int32_t maske_;
};
