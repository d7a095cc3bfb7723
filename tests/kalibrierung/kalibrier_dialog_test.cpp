// SPDX-License-Identifier: GPL-3.0-or-later
// The calibration dialog without widgets: what it shows for an input, in
// both languages, what it refuses and why, and the clock OK takes while
// the tuning goes on.
#include "kalibrierung/kalibrier_dialog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/gemeinsam/beispiel.h"
#include "tuning/abstimmung.h"

namespace {

class StillerPort final : public Bytesenke {
 public:
  void senden(const Abstimmnachricht&) override {}
};

// 20 m with the IF of 9 MHz subtracted: dial 14000000, VFO 5000000, clock
// 100 MHz.
class KalibrierDialogTest : public ::testing::Test {
 protected:
  KalibrierDialogTest() {
    z.Taktfrequenz = 100000000;
    z.Endfrequenz = 2147483647;
    z.Frequenz = 14000000;
    z.Zwischenfrequenz = 9000000;
    z.ZfAddieren = false;
  }

  StillesFenster fenster;
  StillerPort port;
  Abstimmung abstimmung{fenster, port};
  VfoZustand& z = abstimmung.zustand();
};

struct Fall {
  const char* eingabe;
  const char* neu;        // German, then English; "-" when refused
  const char* aenderung;
  const char* meldung;    // part of the refusal, "" for none
  const char* new_;
  const char* change;
  const char* message;
};

void pruefen(KalibrierDialog& d, const Fall& f) {
  SCOPED_TRACE(f.eingabe);
  d.eingabeSetzen(f.eingabe);
  const KalibrierAnzeige de = d.anzeige(Sprache::deutsch);
  const KalibrierAnzeige en = d.anzeige(Sprache::englisch);
  EXPECT_EQ(de.neuerTakt, f.neu);
  EXPECT_EQ(de.aenderung, f.aenderung);
  EXPECT_EQ(en.neuerTakt, f.new_);
  EXPECT_EQ(en.aenderung, f.change);
  const bool ok = std::string(f.neu) != "-";
  EXPECT_EQ(de.okErlaubt, ok);
  EXPECT_EQ(en.okErlaubt, ok);
  if (*f.meldung) {
    EXPECT_NE(de.meldung.find(f.meldung), std::string::npos) << de.meldung;
    EXPECT_NE(en.meldung.find(f.message), std::string::npos) << en.meldung;
  } else {
    EXPECT_EQ(de.meldung, "");
    EXPECT_EQ(en.meldung, "");
  }
  const auto takt = d.annehmen();
  EXPECT_EQ(takt.has_value(), ok);
}

TEST_F(KalibrierDialogTest, CounterShowsInstructionOldClockAndRoundingInEitherLanguage) {
  KalibrierDialog d(abstimmung);
  EXPECT_EQ(d.art(), KalibrierArt::zaehler);
  const KalibrierAnzeige de = d.anzeige(Sprache::deutsch);
  EXPECT_EQ(de.anleitung,
            "Den Zähler an den VFO-Ausgang anschließen. Der VFO soll jetzt 5.000.000 Hz abgeben; "
            "was der Zähler anzeigt, hier eingeben.");
  EXPECT_EQ(de.eingabeText, "&Gezählt (Hz):");
  EXPECT_EQ(de.alterTakt, "100.000.000 Hz");
  EXPECT_EQ(de.hinweis,
            "Der Takt wird auf 1 Hz gerundet; bei 30 MHz liegt die erzeugte Frequenz dadurch "
            "höchstens 0,15 Hz daneben.");
  const KalibrierAnzeige en = d.anzeige(Sprache::englisch);
  EXPECT_EQ(en.anleitung,
            "Connect the counter to the VFO output. The VFO should now put out 5,000,000 Hz; "
            "enter what the counter shows.");
  EXPECT_EQ(en.eingabeText, "&Counted (Hz):");
  EXPECT_EQ(en.alterTakt, "100,000,000 Hz");
  EXPECT_EQ(en.hinweis,
            "The clock is rounded to 1 Hz; at 30 MHz that puts the generated frequency at most "
            "0.15 Hz off.");
  EXPECT_FALSE(en.okErlaubt);
  EXPECT_EQ(d.annehmen(), std::nullopt);
}

TEST_F(KalibrierDialogTest, CounterReadingsAndTheirRefusals) {
  KalibrierDialog d(abstimmung);
  const Fall faelle[] = {
      {"", "-", "-", "", "-", "-", ""},
      {"5000150", "100.003.000 Hz", "+3.000 Hz (+30,000 ppm)", "", "100,003,000 Hz",
       "+3,000 Hz (+30.000 ppm)", ""},
      {"4999999,5", "99.999.990 Hz", "-10 Hz (-0,100 ppm)", "", "99,999,990 Hz",
       "-10 Hz (-0.100 ppm)", ""},
      {" 5000000 ", "100.000.000 Hz", "+0 Hz (+0,000 ppm)", "", "100,000,000 Hz",
       "+0 Hz (+0.000 ppm)", ""},
      {"5005000", "100.100.000 Hz", "+100.000 Hz (+1.000,000 ppm)", "", "100,100,000 Hz",
       "+100,000 Hz (+1,000.000 ppm)", ""},
      {"50001500", "-", "-", "mehr als 1000 ppm", "-", "-", "more than 1000 ppm"},
      {"5.000.150", "-", "-", "\"5.000.150\" ist keine Frequenz in Hz", "-", "-",
       "\"5.000.150\" is no frequency in Hz"},
      {"-5000150", "-", "-", "keine Frequenz in Hz", "-", "-", "no frequency in Hz"},
      {"   ", "-", "-", "", "-", "-", ""},
  };
  for (const Fall& f : faelle) pruefen(d, f);
}

TEST_F(KalibrierDialogTest, ZeroBeatTakesTheStationThroughTheIf) {
  KalibrierDialog d(abstimmung);
  d.artWaehlen(KalibrierArt::schwebung);
  EXPECT_EQ(d.anzeige(Sprache::deutsch).anleitung,
            "Die Skala so stellen, dass der Sender auf Schwebungsnull liegt (jetzt 14.000.000 Hz, "
            "VFO 5.000.000 Hz), dann die Frequenz des Senders eingeben.");
  EXPECT_EQ(d.anzeige(Sprache::englisch).eingabeText, "S&tation (Hz):");
  // Station at 14000050 beats to zero at dial 14000000: V(K) / V(dial) =
  // 5000050 / 5000000.
  const Fall faelle[] = {
      {"14000050", "100.001.000 Hz", "+1.000 Hz (+10,000 ppm)", "", "100,001,000 Hz",
       "+1,000 Hz (+10.000 ppm)", ""},
      {"13999950", "99.999.000 Hz", "-1.000 Hz (-10,000 ppm)", "", "99,999,000 Hz",
       "-1,000 Hz (-10.000 ppm)", ""},
      {"15000000", "-", "-", "1000 ppm", "-", "-", "1000 ppm"},
      {"14000050.5", "-", "-", "ganzen Hz", "-", "-", "whole Hz"},
      {"0", "-", "-", "ganzen Hz", "-", "-", "whole Hz"},
      {"9000000", "-", "-", "1000 ppm", "-", "-", "1000 ppm"},
  };
  for (const Fall& f : faelle) pruefen(d, f);
}

TEST_F(KalibrierDialogTest, RefusesWhereNothingCanBeWorkedOut) {
  z.Frequenz = 9000000;  // VFO at 0 Hz
  KalibrierDialog null(abstimmung);
  pruefen(null, {"1000", "-", "-", "0 Hz oder kleiner", "-", "-", "0 Hz or less"});

  z.Frequenz = 14000000;
  z.Taktfrequenz = 2147483000;
  KalibrierDialog oben(abstimmung);
  pruefen(oben, {"5000002", "-", "-", "außerhalb von 1 bis 2147483647 Hz", "-", "-",
                 "outside 1 to 2147483647 Hz"});

  z.Taktfrequenz = 0;  // a settings file with no clock
  KalibrierDialog ohne(abstimmung);
  EXPECT_EQ(ohne.anzeige(Sprache::deutsch).hinweis,
            "Der Takt wird auf 1 Hz gerundet; bei 30 MHz liegt die erzeugte Frequenz dadurch "
            "höchstens - Hz daneben.");
}

// A station whose VFO frequency lies beyond 2^31 - 1 Hz is refused for that,
// not as a typing error: 500 kHz from the dial is 233 ppm there.
TEST_F(KalibrierDialogTest, ZeroBeatOnAStationBeyondTheVfosRangeSaysSo) {
  z.Frequenz = 2138000000;
  z.ZfAddieren = true;  // VFO 2147000000
  KalibrierDialog d(abstimmung);
  d.artWaehlen(KalibrierArt::schwebung);
  pruefen(d, {"2138000100", "100.000.005 Hz", "+5 Hz (+0,050 ppm)", "", "100,000,005 Hz",
              "+5 Hz (+0.050 ppm)", ""});
  pruefen(d, {"2138500000", "-", "-",
              "Für diesen Sender müsste der VFO mehr als 2147483647 Hz abgeben", "-", "-",
              "the VFO would have to put out more than 2147483647 Hz"});
  EXPECT_EQ(d.anzeige(Sprache::deutsch).meldung.find("ppm"), std::string::npos);
}

// Opened at VFO 23074000 (dial 14074000, IF added); a station program then
// tunes to 14074500. An exact oscillator counted at the new frequency keeps
// the clock exactly; a reading typed for the frequency before is refused,
// also when OK comes before the dialog looked again.
TEST_F(KalibrierDialogTest, ATuningCommandWhileOpenKeepsAnExactClockExact) {
  z.Frequenz = 14074000;
  z.ZfAddieren = true;
  KalibrierDialog d(abstimmung);
  EXPECT_NE(d.anzeige(Sprache::deutsch).anleitung.find("23.074.000 Hz"), std::string::npos);

  abstimmung.skalaSetzen(14074500);
  EXPECT_TRUE(d.nachfuehren());
  EXPECT_FALSE(d.nachfuehren());
  EXPECT_NE(d.anzeige(Sprache::deutsch).anleitung.find("23.074.500 Hz"), std::string::npos);
  d.eingabeSetzen("23074500.007");
  EXPECT_EQ(d.anzeige(Sprache::deutsch).neuerTakt, "100.000.000 Hz");
  EXPECT_EQ(d.annehmen(), 100000000);

  // Typed, then retuned before the dialog looked again: OK refuses and
  // says why; the input typed again for the new frequency is taken.
  d.eingabeSetzen("23074500.007");
  abstimmung.skalaSetzen(14075000);
  EXPECT_EQ(d.annehmen(), std::nullopt);
  const KalibrierAnzeige de = d.anzeige(Sprache::deutsch);
  EXPECT_FALSE(de.okErlaubt);
  EXPECT_EQ(de.neuerTakt, "-");
  EXPECT_EQ(de.meldung,
            "Die Abstimmung hat sich geändert (Skala jetzt 14.075.000 Hz, VFO 23.075.000 Hz); die "
            "Eingabe galt der Frequenz davor. Neu messen und eingeben.");
  EXPECT_EQ(d.anzeige(Sprache::englisch).meldung,
            "The tuning has changed (dial now 14,075,000 Hz, VFO 23,075,000 Hz); the entry was "
            "for the frequency before. Measure again and enter it.");
  EXPECT_EQ(d.annehmen(), std::nullopt);
  d.eingabeSetzen("23075000.007");
  EXPECT_EQ(d.annehmen(), 100000000);

  // A change of the IF setting moves the VFO as well.
  d.artWaehlen(KalibrierArt::zaehler);
  abstimmung.zfSchalten(false);
  EXPECT_TRUE(d.nachfuehren());
  EXPECT_FALSE(d.anzeige(Sprache::deutsch).okErlaubt);
  EXPECT_NE(d.anzeige(Sprache::deutsch).anleitung.find("14.075.000 Hz"), std::string::npos);
}

}  // namespace
