// SPDX-License-Identifier: GPL-3.0-or-later
#include "steuerport/steuerport.h"

#include <cstdio>

#include "steuerport/server.h"

Steuerport::Steuerport(Funkmodell& modell, Ereignisquelle& quelle)
    : Steuerport(rigctlProtokoll(modell),
                 VFO_TEXT("Steuerport", "vfo: rigctld-Port %1 nicht verfügbar (%2); weiter ohne ihn"),
                 quelle) {}

Steuerport::Steuerport(Protokoll protokoll, const Text& nichtVerfuegbar, Ereignisquelle& quelle)
    : protokoll_(std::move(protokoll)), nichtVerfuegbar_(nichtVerfuegbar), quelle_(quelle) {}

Steuerport::~Steuerport() = default;

bool Steuerport::starten(std::string_view wert) {
  const std::optional<Lauschadresse> ziel = rigctldAdresse(wert);
  if (ziel && server_ && ziel_ == ziel) return true;
  // The old one goes first: the new address may be the same port.
  server_.reset();
  an_ = true;
  ziel_ = ziel;
  zielText_ = ziel ? zielText(*ziel) : std::string(wert);
  fehler_ = Meldung();
  if (!ziel) {
    fehler_ = VFO_TEXT("Steuerport", "keine gültige Adresse");
  } else {
    server_ = Server::lauschen(
        *ziel, protokoll_, quelle_, [this] { melden(); }, fehler_);
  }
  if (!server_) {
    const Meldung zeile(nichtVerfuegbar_, {Meldung::woertlich(zielText_), fehler_});
    std::fputs((zeile.wortlaut() + '\n').c_str(), stderr);
  }
  melden();
  return server_ != nullptr;
}

void Steuerport::anhalten() {
  server_.reset();
  an_ = false;
  fehler_ = Meldung();
  melden();
}

Meldung Steuerport::zustand() const {
  if (!an_) return VFO_TEXT("Steuerport", "Aus: nichts lauscht.");
  if (!server_) {
    return {VFO_TEXT("Steuerport", "Kann nicht auf %1 lauschen: %2."),
            {Meldung::woertlich(zielText_), fehler_}};
  }
  return {VFO_TEXT("Steuerport", "Lauscht auf %1; verbundene Programme: %2."),
          {Meldung::woertlich(zielText_), Meldung::zahl(server_->verbindungen())}};
}

Meldung Steuerport::warnung() const {
  return server_ && ueberall(*ziel_) ? ueberallWarnung(*ziel_, protokoll_.ueberall) : Meldung();
}

void Steuerport::melden() const {
  if (geaendert_) geaendert_();
}
