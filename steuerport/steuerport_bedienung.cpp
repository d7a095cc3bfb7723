// SPDX-License-Identifier: GPL-3.0-or-later
#include "steuerport/steuerport_bedienung.h"

#include <charconv>
#include <utility>

#include "steuerport/steuerport.h"
#include "texte/fehler.h"

namespace {

constexpr const char* kDieserRechner = "127.0.0.1";
constexpr const char* kAlleNetze = "0.0.0.0";

// The stored address and port, checked as --rigctld checks its value.
void gespeichertStarten(Steuerport& steuerport, const Vorlieben& v) {
  const std::string adresse =
      v.adresse.find(':') != std::string::npos ? "[" + v.adresse + "]" : v.adresse;
  steuerport.starten(adresse + ":" + v.port);
}

std::optional<std::uint16_t> portZahl(std::string_view text) {
  unsigned wert = 0;
  const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
  if (fehler != std::errc() || ende != text.data() + text.size() || wert == 0 || wert > 65535) {
    return std::nullopt;
  }
  return static_cast<std::uint16_t>(wert);
}

}  // namespace

void steuerportStarten(Steuerport& steuerport, const std::optional<std::string>& rigctld,
                       const Vorlieben& vorlieben) {
  if (rigctld) {
    steuerport.starten(*rigctld);
  } else if (vorlieben.steuerport) {
    gespeichertStarten(steuerport, vorlieben);
  }
}

SteuerportWahl::SteuerportWahl(const Steuerport& steuerport, Vorlieben gespeichert)
    : vorlieben_(std::move(gespeichert)), an_(steuerport.an()) {
  std::string adresse = vorlieben_.adresse;
  if (const auto& ziel = steuerport.ziel()) {
    adresse = ziel->adresse;
    port_ = ziel->port;
  } else if (const auto p = portZahl(vorlieben_.port)) {
    port_ = *p;
  }
  adressen_ = {{VFO_TEXT("SteuerportDialog", "Nur dieser Rechner (127.0.0.1)"), kDieserRechner},
               {VFO_TEXT("SteuerportDialog", "Alle Netze (0.0.0.0)"), kAlleNetze}};
  if (adresse.empty() || adresse == kDieserRechner || adresse == "localhost") {
    gewaehlt_ = 0;
  } else if (adresse == kAlleNetze) {
    gewaehlt_ = 1;
  } else {
    adressen_.push_back({Meldung::woertlich(adresse), adresse});
    gewaehlt_ = 2;
  }
}

void SteuerportWahl::adresseWaehlen(int index) {
  if (index >= 0 && index < static_cast<int>(adressen_.size())) gewaehlt_ = index;
}

bool SteuerportWahl::portLesen(std::string_view text) {
  const auto p = portZahl(text);
  if (p) port_ = *p;
  return p.has_value();
}

// The any-addresses as rigctldAdresse writes them.
bool SteuerportWahl::warnen() const {
  const std::string& a = adressen_[static_cast<std::size_t>(gewaehlt_)].wert;
  return a == kAlleNetze || a == "::";
}

void SteuerportWahl::uebernehmen(Steuerport& steuerport) {
  Vorlieben& v = vorlieben_;
  v.steuerport = an_;
  v.adresse = adressen_[static_cast<std::size_t>(gewaehlt_)].wert;
  v.port = std::to_string(port_);
  if (v.steuerport) {
    gespeichertStarten(steuerport, v);
  } else {
    steuerport.anhalten();
  }
  if (const Meldung fehler = vorliebenSpeichern(v); !fehler.leer()) throw Fehler(fehler);
}

namespace {

// What the port says, and below it the warning while it listens on every network.
std::string zustandszeile(const Steuerport& steuerport) {
  const Meldung warnung = steuerport.warnung();
  const std::string zeile = steuerport.zustand().wortlaut();
  return warnung.leer() ? zeile : zeile + '\n' + warnung.wortlaut();
}

}  // namespace

SteuerportZustandFolgen::SteuerportZustandFolgen(Steuerport& steuerport,
                                                 std::function<void(const std::string&)> zeigen)
    : steuerport_(steuerport) {
  zeigen(zustandszeile(steuerport));
  steuerport.beiAenderung([&steuerport, zeigen = std::move(zeigen)] { zeigen(zustandszeile(steuerport)); });
}

SteuerportZustandFolgen::~SteuerportZustandFolgen() { steuerport_.beiAenderung(nullptr); }
