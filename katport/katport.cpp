// SPDX-License-Identifier: GPL-3.0-or-later
#include "katport/katport.h"

#include <cstdio>

#ifndef _WIN32
#include "katport/kat_leitung.h"
#endif

Katport::Katport(Funkmodell& modell, Ereignisquelle& quelle, ImFenster imFenster)
    : modell_(modell),
      imFenster_(std::move(imFenster)),
      tcp_(katProtokoll(modell),
           VFO_TEXT("KatPort", "vfo: CAT-Port %1 nicht verfügbar (%2); weiter ohne ihn"), quelle) {}

Katport::~Katport() = default;

void Katport::geraetStarten(const std::optional<KatGeraet>& geraet) {
#ifdef _WIN32
  if (geraet) {
    const Meldung zeile(
        VFO_TEXT("KatPort", "vfo: CAT-Port auf %1 gibt es in vfo.exe noch nicht; weiter ohne ihn"),
        {Meldung::woertlich(geraet->pfad)});
    std::fputs((zeile.wortlaut() + '\n').c_str(), stderr);
  }
#else
  leitung_.reset();
  if (geraet) {
    leitung_ = std::make_unique<KatLeitung>(geraet->pfad, geraet->baudrate, katProtokoll(modell_),
                                            imFenster_, nullptr);
  }
#endif
}

void Katport::tcpStarten(const std::optional<std::string>& wert) {
  if (wert) {
    tcp_.starten(*wert);
  } else {
    tcp_.anhalten();
  }
}
