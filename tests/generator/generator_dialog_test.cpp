// SPDX-License-Identifier: GPL-3.0-or-later
// The generator dialog without widgets: each value read as a line of
// vfo.cfg is read, the refusal naming the field and the text in both
// languages, the boards' clocks, and the IF signs with the mask's other bits.
#include "generator/generator_dialog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "tests/gemeinsam/beispiel.h"

namespace {

Generatorwerte vorgaben() {
  VfoZustand z;
  beispielZustand(z);
  return generatorwerte(z);
}

struct Fall {
  std::size_t feld;
  const char* text;
  std::optional<std::int32_t> wert;  // nullopt: refused
  const char* meldung;  // German, then English: part of the refusal
  const char* message;
};

TEST(GeneratorDialog, ReadsEachValueAsTheSettingsFileDoesAndNamesWhatItRefuses) {
  const Fall faelle[] = {
      {kFeldTakt, "125000000", 125000000, "", ""},
      {kFeldTakt, "$7735940", 125000000, "", ""},
      {kFeldTakt, "0X7735940", 125000000, "", ""},
      {kFeldTakt, "  180000000", 180000000, "", ""},
      {kFeldTakt, "0", 0, "", ""},  // the file takes it as well
      {kFeldTakt, "180000000 ", std::nullopt, "Referenztakt: \"180000000 \" ist keine ganze Zahl",
       "Reference clock: \"180000000 \" is not a whole number"},
      {kFeldTakt, "125.000.000", std::nullopt, "Referenztakt: \"125.000.000\"",
       "Reference clock: \"125.000.000\""},
      {kFeldEndfrequenz, "2147483647", 2147483647, "", ""},
      {kFeldEndfrequenz, "2147483648", std::nullopt, "Höchste VFO-Frequenz: \"2147483648\"",
       "Highest VFO frequency: \"2147483648\""},
      {kFeldZwischenfrequenz, "-2147483648", INT32_MIN, "", ""},
      {kFeldZwischenfrequenz, "$FFFFFFFF", -1, "", ""},
      {kFeldZwischenfrequenz, "-0x10", std::nullopt, "Zwischenfrequenz: \"-0x10\"",
       "Intermediate frequency: \"-0x10\""},
      {kFeldZwischenfrequenz, "", std::nullopt, "Zwischenfrequenz: \"\"", "Intermediate frequency: \"\""},
      {kFeldBand0, "+1810000", 1810000, "", ""},
      {kFeldBand0 + 8, "28,074", std::nullopt, "Voreinstellung 10 m: \"28,074\"", "Preset 10 m: \"28,074\""},
      {kFeldBand0 + 4, "+", std::nullopt, "Voreinstellung 20 m: \"+\"", "Preset 20 m: \"+\""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    GeneratorDialog d(vorgaben());
    d.textSetzen(f.feld, f.text);
    const GeneratorAnzeige de = d.anzeige(Sprache::deutsch);
    const GeneratorAnzeige en = d.anzeige(Sprache::englisch);
    const std::optional<Generatorwerte> werte = d.annehmen();
    EXPECT_EQ(de.okErlaubt, f.wert.has_value());
    EXPECT_EQ(werte.has_value(), f.wert.has_value());
    if (f.wert) {
      EXPECT_EQ(de.meldung, "");
      Generatorwerte erwartet = vorgaben();
      std::int32_t* const ziel[] = {&erwartet.takt, &erwartet.endfrequenz, &erwartet.zwischenfrequenz};
      *(f.feld < kFeldBand0 ? ziel[f.feld] : &erwartet.bandfrequenz[f.feld - kFeldBand0]) = *f.wert;
      EXPECT_EQ(*werte, erwartet);
    } else {
      EXPECT_NE(de.meldung.find(f.meldung), std::string::npos) << de.meldung;
      EXPECT_NE(en.meldung.find(f.message), std::string::npos) << en.meldung;
    }
  }
}

TEST(GeneratorDialog, StartsWithTheValuesAndTakesThemBackUnchanged) {
  const GeneratorDialog d(vorgaben());
  EXPECT_EQ(d.text(kFeldTakt), "100000000");
  EXPECT_EQ(d.text(kFeldEndfrequenz), "35000000");
  EXPECT_EQ(d.text(kFeldZwischenfrequenz), "9000000");
  EXPECT_EQ(d.text(kFeldBand0 + 5), "18068000");
  EXPECT_EQ(d.annehmen(), vorgaben());
  EXPECT_EQ(GeneratorDialog::feldText(kFeldTakt, Sprache::deutsch), "&Referenztakt (Hz):");
  EXPECT_EQ(GeneratorDialog::feldText(kFeldTakt, Sprache::englisch), "&Reference clock (Hz):");
  EXPECT_EQ(GeneratorDialog::feldText(kFeldBand0, Sprache::englisch), "160m");
}

// The chooser names the board whose clock the field holds; picking one
// writes its clock, and "another clock" leaves the field as it is.
TEST(GeneratorDialog, BoardsGiveTheirClocks) {
  GeneratorDialog d(vorgaben());
  const GeneratorAnzeige a = d.anzeige(Sprache::englisch);
  ASSERT_EQ(a.bausteine.size(), 4u);
  EXPECT_EQ(a.bausteine[0], "Another clock");
  EXPECT_EQ(d.anzeige(Sprache::deutsch).bausteine[0], "Anderer Takt");
  EXPECT_EQ(a.baustein, 3);  // 100 MHz: the Si5351 image's clock
  const std::pair<int, const char*> wahl[] = {{1, "125000000"}, {2, "180000000"}, {3, "100000000"}};
  for (const auto& [eintrag, takt] : wahl) {
    d.bausteinWaehlen(eintrag);
    EXPECT_EQ(d.text(kFeldTakt), takt);
    EXPECT_EQ(d.anzeige().baustein, eintrag);
  }
  d.textSetzen(kFeldTakt, "125000573");  // a measured oscillator
  EXPECT_EQ(d.anzeige().baustein, 0);
  d.bausteinWaehlen(0);
  EXPECT_EQ(d.text(kFeldTakt), "125000573");
  EXPECT_EQ(d.annehmen()->takt, 125000573);
}

TEST(GeneratorDialog, IfSignsSetTheirBitsAndKeepTheMasksOthers) {
  Generatorwerte w = vorgaben();
  w.zfAddition = 15 | (1 << 20) | INT32_MIN;
  GeneratorDialog d(w);
  for (std::size_t b = 0; b < kBaender.size(); ++b) EXPECT_EQ(d.zfAddieren(b), b < 4) << b;
  d.zfAddierenSetzen(0, false);
  d.zfAddierenSetzen(8, true);
  d.zfAddierenSetzen(8, true);
  EXPECT_EQ(d.annehmen()->zfAddition, 14 | 256 | (1 << 20) | INT32_MIN);
}

}  // namespace
