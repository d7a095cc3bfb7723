// SPDX-License-Identifier: GPL-3.0-or-later
#include "katport/katport.h"

#include <cstdio>

#include "serial/port_meldung.h"
#ifndef _WIN32
#include "katport/kat_leitung.h"
#endif

Katport::Katport(Funkmodell& modell, Ereignisquelle& quelle, ImFenster imFenster)
    : modell_(modell),
      imFenster_(std::move(imFenster)),
      tcp_(katProtokoll(modell),
           VFO_TEXT("KatPort", "vfo: CAT-Port %1 nicht verfügbar (%2); weiter ohne ihn"), quelle) {
  tcp_.beiAenderung([this] {
    if (geaendert_) geaendert_();
  });
}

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
                                            imFenster_, [this] {
                                              if (geaendert_) geaendert_();
                                            });
  }
#endif
  if (geaendert_) geaendert_();
}

void Katport::tcpStarten(const std::optional<std::string>& wert) {
  if (wert) {
    tcp_.starten(*wert);
  } else {
    tcp_.anhalten();
  }
}

Meldung Katport::geraetZustand() const {
#ifndef _WIN32
  if (leitung_) {
    const PortGrund grund = leitung_->grund();
    const Meldung wo = Meldung::woertlich(leitung_->pfad());
    const Meldung bits = Meldung::zahl(leitung_->baudrate());
    if (grund == PortGrund::offen) {
      return {VFO_TEXT("KatPort", "%1 mit %2 bit/s ist offen."), {wo, bits}};
    }
    return {VFO_TEXT("KatPort", "%1 ist nicht offen: %2."), {wo, portGrundMeldung(grund)}};
  }
#endif
  return {};
}

void Katport::beiAenderung(std::function<void()> geaendert) { geaendert_ = std::move(geaendert); }
