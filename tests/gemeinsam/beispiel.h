// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Test material shared by the Linux and the Windows test programs.

#include <cstddef>
#include <string>

#include "tuning/bedienfeld.h"
#include "tuning/tabellen.h"
#include "tuning/vfo_zustand.h"
#include "tuning/vorgaben.h"

// The built-in defaults with the dial at 14 MHz ...
inline void beispielZustand(VfoZustand& z) {
  z.Frequenz = kVorgabeFrequenz;
  z.Endfrequenz = kVorgabeEndfrequenz;
  z.Taktfrequenz = kVorgabeTaktfrequenz;
  z.Zwischenfrequenz = kVorgabeZwischenfrequenz;
  for (std::size_t b = 0; b < kBaender.size(); ++b) z.Bandfrequenz[b] = kBaender[b].vorgabe;
  z.ZfAddition = kVorgabeZfAddition;
}

// ... with the IF on and COM2, 30 m, 100 Hz and 9600 bit/s selected give this
// file of 488 bytes.
inline const std::string kBeispielCfg =
    "Startfrequenz    =14000000\r\n"
    "Endfrequenz      =35000000\r\n"
    "Taktfrequenz     =100000000\r\n"
    "Zwischenfrequenz =9000000\r\n"
    "Frequenz 160m    =1800000\r\n"
    "Frequenz 80m     =3500000\r\n"
    "Frequenz 40m     =7000000\r\n"
    "Frequenz 30m     =10100000\r\n"
    "Frequenz 20m     =14000000\r\n"
    "Frequenz 17m     =18068000\r\n"
    "Frequenz 15m     =21000000\r\n"
    "Frequenz 12m     =24890000\r\n"
    "Frequenz 10m     =28000000\r\n"
    "ZF ein           =1\r\n"
    "ZF-Addition      =15\r\n"
    "Comport          =2\r\n"
    "Bandschalter     =3\r\n"
    "Schrittweite     =3\r\n"
    "Datenrate        =0\r\n";

// A window that counts over-limit messages and shows nothing else.
class StillesFenster : public Bedienfeld {
 public:
  void skalaZeigen(std::int32_t) override {}
  void vfoZeigen(std::int32_t) override {}
  void zfKnopfTextSetzen(const Meldung&) override {}
  void titelSetzen(const std::string&) override {}
  void auswahlZeigen(Gruppe, int) override {}
  void gruppeFreigeben(Gruppe) override {}
  void zfSchalterZeigen(bool) override {}
  void ueberGrenzeMelden() override { ++meldungen; }
  std::string eingabe(const Text&, const Text&, const std::string& vorgabe) override {
    return vorgabe;
  }
  void schliessen() override {}
  void portZeigen(bool, const Meldung&) override {}


  int meldungen = 0;
};
