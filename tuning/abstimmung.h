// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "tuning/bedienfeld.h"
#include "tuning/vfo_zustand.h"

// The operator's tuning commands and the frequency output they end with.
// Each command changes the state first, then the text it owns, then calls
// frequenzausgabe.
// Dial frequencies from von to bis, both included; empty when von > bis.
struct Frequenzbereich {
  std::int64_t von;
  std::int64_t bis;
  bool enthaelt(std::int64_t hz) const { return hz >= von && hz <= bis; }
};

class Abstimmung {
 public:
  Abstimmung(VfoZustand& zustand, Bedienfeld& fenster, Bytesenke& port)
      : z_(zustand), fenster_(fenster), port_(port) {}

  // Shows the VFO text, checks the limit and sends the tuning message.
  void frequenzausgabe(std::int32_t skala);

  // Moves the dial by `rasten` times `hertz` (the mouse wheel over a digit,
  // Up and Down), wrapping at the 32-bit limits, and sends.
  void verstimmen(std::int32_t rasten, std::int32_t hertz);
  // Moves the dial by `rasten` steps of the selected step size.
  void schritte(std::int32_t rasten) { verstimmen(rasten, z_.Schrittweite); }

  void Button1Click() { schritte(1); }   // Up
  void Button2Click() { schritte(-1); }  // Down
  void RG1wert();            // apply the selected step
  void RadioGroup1Click() { RG1wert(); }
  void schrittMenue(int index);  // N100kHz1Click .. N1Hz1Click
  void RG2wert();            // apply the selected band
  void RadioGroup2Click();
  void Button3Click();       // frequency entry
  // The dial frequency becomes skala: the entry's path, also for remote tuning.
  void skalaSetzen(std::int32_t skala);
  // The dial frequencies the generator can take as things stand: a VFO
  // frequency from 0 to Endfrequenz and a clock to form the word. Within it
  // skalaSetzen neither shows a message nor raises an error.
  Frequenzbereich abstimmbereich() const;
  void Button5Click();       // IF entry
  void CheckBox1Click();     // IF switched on or off

 private:
  void skalaZeigen();

  VfoZustand& z_;
  Bedienfeld& fenster_;
  Bytesenke& port_;
};
