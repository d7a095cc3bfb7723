// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "texte/meldung.h"
#include "tuning/abstimmwort.h"
#include "tuning/bedienfeld.h"
#include "tuning/frequenztext.h"

using Bytes = std::vector<std::uint8_t>;

// A window without widgets for the tuning commands: it keeps the texts and
// selections it is shown; and a port that keeps the bytes sent.
class FensterAttrappe : public Bedienfeld {
 public:
  void skalaZeigen(std::int32_t frequenz) override { skala = skalaText(frequenz); }
  void vfoZeigen(std::int32_t vfoFrequenz) override { vfo = vfoText(vfoFrequenz); }
  void zfKnopfTextSetzen(const Meldung& t) override { zfKnopf = t.in(Sprache::deutsch); }
  void titelSetzen(const std::string&) override {}
  void auswahlZeigen(Gruppe gruppe, int index) override {
    (gruppe == Gruppe::schritt ? schritt : band) = index;
  }
  void gruppeFreigeben(Gruppe) override {}
  void zfSchalterZeigen(bool an) override { zfHaken = an; }
  void ueberGrenzeMelden() override {
    ++meldungen;
    texteBeiMeldung = skala + " | " + vfo;
  }
  std::string eingabe(const Text& titel, const Text& frage, const std::string& vorgabe) override {
    letzterDialog = std::string(titel.deutsch) + "|" + frage.deutsch + "|" + vorgabe;
    return antwort.value_or(vorgabe);  // nullopt: cancelled
  }
  void schliessen() override {}
  void portZeigen(bool, const Meldung&) override {}


  bool zfHaken = true;
  int schritt = -1;
  int band = -1;
  std::optional<std::string> antwort;
  std::string skala, vfo, zfKnopf, letzterDialog, texteBeiMeldung;
  int meldungen = 0;
};

class PortAttrappe : public Bytesenke {
 public:
  void senden(const Abstimmnachricht& n) override { bytes.insert(bytes.end(), n.begin(), n.end()); }
  int nachrichten() const { return static_cast<int>(bytes.size() / 5); }
  Bytes bytes;
};
