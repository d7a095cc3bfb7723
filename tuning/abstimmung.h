// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "tuning/auswahl.h"
#include "tuning/bedienfeld.h"
#include "tuning/generatorwerte.h"
#include "tuning/tabellen.h"
#include "tuning/vfo_zustand.h"

// Dial frequencies from von to bis, both included; empty when von > bis.
struct Frequenzbereich {
  std::int64_t von;
  std::int64_t bis;
  bool enthaelt(std::int64_t hz) const { return hz >= von && hz <= bis; }
};

// The operator's tuning commands and the frequency output they end with.
// They own the tuning state, the step and band selections and the IF switch.
// Each command changes the state first, then sends and shows the texts.
class Abstimmung {
 public:
  Abstimmung(Bedienfeld& fenster, Bytesenke& port) : fenster_(fenster), port_(port) {}

  VfoZustand& zustand() { return z_; }
  const VfoZustand& zustand() const { return z_; }
  int schrittIndex() const { return schritt_.index(); }
  int bandIndex() const { return band_.index(); }
  bool zfEin() const { return zfEin_; }

  // Shows the VFO text, checks the limit and sends the tuning message.
  void frequenzausgabe(std::int32_t skala);

  // Moves the dial by `rasten` times `hertz` (the mouse wheel over a digit,
  // Up and Down), wrapping at the 32-bit limits, and sends.
  void verstimmen(std::int32_t rasten, std::int32_t hertz);
  // Moves the dial by `rasten` steps of the selected step size.
  void schritte(std::int32_t rasten) { verstimmen(rasten, z_.Schrittweite); }
  void hoch() { schritte(1); }
  void runter() { schritte(-1); }

  // A selection made by the operator or the program: clamped, shown, and
  // when it changed, its command runs (errors reach the caller).
  void schrittWaehlen(int index);  // then schrittUebernehmen
  void bandWaehlen(int index);     // then bandUebernehmen, dial text, output
  void zfSchalten(bool an);        // then the output with the new state

  // Applies the selected step: the dial rounded down to it, and sent (not for
  // 1 Hz); nothing without a selection.
  void schrittUebernehmen();
  // The step menu's entries: select, then apply once more.
  void schrittMenue(int index);
  // Takes the selected band's preset and IF sign; nothing without a selection.
  void bandUebernehmen();

  void frequenzEingeben();  // the frequency entry dialog
  void zfEingeben();        // the IF entry dialog
  // The dial frequency becomes skala: the entry's path, also for remote tuning.
  void skalaSetzen(std::int32_t skala);
  // A memory: its band item selected without its preset (none for -1: the
  // band stays), then the dial as skalaSetzen sets it.
  void abrufen(std::int32_t skala, int band);
  // A frequency from station software (the control port, and every other
  // program that tunes us): it knows nothing of our band items, so the one
  // whose amateur band holds the frequency is selected as a recall selects
  // it, and the IF takes that band's sign; outside every band the item
  // stays. Ask fernAbstimmbar first: past it, the band is selected all the
  // same and the over-limit message shown, as for a typed frequency.
  void fernAbstimmen(std::int32_t skala);
  // Whether fernAbstimmen(skala) lies within the tuning range of the band it
  // selects, and so neither shows a message nor raises an error.
  bool fernAbstimmbar(std::int32_t skala) const;
  // A split's transmit frequency from station software: the VFO text and the
  // message for skala with the IF of the band that holds it, while the dial
  // and the band item stay. Within fernAbstimmbar(skala) it neither shows a
  // message nor raises an error.
  void sendefrequenzAusgeben(std::int32_t skala);
  // The dial frequencies the generator can take as things stand: a VFO
  // frequency from 0 to Endfrequenz and a clock to form the word. Within it
  // skalaSetzen neither shows a message nor raises an error.
  Frequenzbereich abstimmbereich() const { return abstimmbereich(z_.ZfAddieren); }
  // A calibrated reference clock: the dial's message is sent again for it;
  // dial and VFO frequency stay as they are.
  void taktSetzen(std::int32_t takt);
  // The generator's values set at once: the selected band takes its IF sign
  // from the new mask, the IF button shows the IF, and the dial's message is
  // sent again for them. A preset takes effect at the next band choice.
  void generatorSetzen(const Generatorwerte& werte);

 private:
  // frequenzausgabe with the IF's sign zfAddieren, and with mitSkala the dial
  // text as well.
  void ausgeben(std::int32_t skala, bool mitSkala, bool zfAddieren);
  // ZfAddieren from the mask's bit for a band index within the table.
  void zfVorzeichenUebernehmen(int band);
  // ZfAddieren once band is selected as a recall selects it.
  bool zfAddierenMit(int band) const;
  Frequenzbereich abstimmbereich(bool zfAddieren) const;

  VfoZustand z_;
  Auswahl schritt_{static_cast<int>(kSchritte.size()), -1};
  Auswahl band_{static_cast<int>(kBaender.size()), -1};
  bool zfEin_ = true;  // the check box starts checked
  Bedienfeld& fenster_;
  Bytesenke& port_;
};
