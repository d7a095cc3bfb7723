// SPDX-License-Identifier: GPL-3.0-or-later
#include "ablauf/sitzung.h"

#include <cstddef>
#include <cstdint>

#include "serial/serial_port.h"
#include "settings/cfg_lesen.h"
#include "settings/cfg_schreiben.h"
#include "tuning/frequenztext.h"
#include "tuning/vorgaben.h"

void Sitzung::portWaehlen(int index) {
  if (!portWahl_.setzen(index)) return;
  fenster_.auswahlZeigen(Gruppe::port, portWahl_.index());
  if (beiWahl_) beiWahl_();
}

void Sitzung::geschwindigkeitWaehlen(int index) {
  if (!geschwindigkeitWahl_.setzen(index)) return;
  fenster_.auswahlZeigen(Gruppe::geschwindigkeit, geschwindigkeitWahl_.index());
  if (beiWahl_) beiWahl_();
}

bool Sitzung::wahlAusstehend() const {
  if (baudrate_ == 0) return false;  // nothing set up yet: start-up's own choices
  return portWahl_.index() != eingerichtet_ ||
         baudrateFuerIndex(geschwindigkeitWahl_.index()) != baudrate_;
}

void Sitzung::vorgabenAnwenden() {
  VfoZustand& z = abstimmung_.zustand();
  z.Frequenz = kVorgabeFrequenz;
  z.Endfrequenz = kVorgabeEndfrequenz;
  z.Taktfrequenz = kVorgabeTaktfrequenz;
  z.Zwischenfrequenz = kVorgabeZwischenfrequenz;
  for (std::size_t b = 0; b < kBaender.size(); ++b) z.Bandfrequenz[b] = kBaender[b].vorgabe;
  abstimmung_.zfSchalten(kVorgabeZfEin == 1);
  // Step, IF sign and IF mask come before the selections, so that the band
  // choice below already sees the mask: the first start without a file then
  // sends the same frequency as every later start.
  z.Schrittweite = kVorgabeSchrittweite;
  z.ZfAddieren = kVorgabeZfAddieren;
  z.ZfAddition = kVorgabeZfAddition;
  abstimmung_.schrittWaehlen(kVorgabeSchrittIndex);
  abstimmung_.bandWaehlen(kVorgabeBandIndex);
  portWaehlen(kVorgabePortIndex);
  geschwindigkeitWaehlen(kVorgabeGeschwindigkeitIndex);
}

// In the order the lines come, each selection running its command as it is
// set; the dial takes the start frequency last.
void Sitzung::einstellungenAnwenden(const CfgWerte& w) {
  VfoZustand& z = abstimmung_.zustand();
  z.Endfrequenz = w[kCfgEndfrequenz];
  z.Taktfrequenz = w[kCfgTaktfrequenz];
  z.Zwischenfrequenz = w[kCfgZwischenfrequenz];
  for (std::size_t b = 0; b < kBaender.size(); ++b) z.Bandfrequenz[b] = w[kCfgBandfrequenz0 + b];
  abstimmung_.zfSchalten(w[kCfgZfEin] == 1);
  z.ZfAddition = w[kCfgZfAddition];
  // 32-bit arithmetic, wrapping like every other sum of the program: the
  // lowest value turns into the highest index, COM4, where a plain int
  // subtraction would overflow.
  portWaehlen(static_cast<std::int32_t>(static_cast<std::uint32_t>(w[kCfgComport]) - 1u));
  abstimmung_.bandWaehlen(w[kCfgBandschalter]);
  abstimmung_.bandUebernehmen();
  abstimmung_.schrittWaehlen(w[kCfgSchrittweite]);
  abstimmung_.schrittUebernehmen();
  geschwindigkeitWaehlen(w[kCfgDatenrate]);
  z.Frequenz = w[kCfgStartfrequenz];
}

void Sitzung::starten(const std::string& cfgName) {
  cfgDatei_.zuweisen(cfgName);
  if (cfgDatei_.oeffnenLesen() == 0) {
    einstellungenAnwenden(cfgLesen(cfgDatei_));
  } else {
    vorgabenAnwenden();
  }
  const VfoZustand& z = abstimmung_.zustand();
  fenster_.skalaZeigen(z.Frequenz);
  fenster_.zfKnopfTextSetzen(zfKnopfText(z.Zwischenfrequenz));
  fenster_.gruppeFreigeben(Gruppe::port);
  fenster_.gruppeFreigeben(Gruppe::geschwindigkeit);
  portOeffnen();
  abstimmung_.frequenzausgabe(z.Frequenz);
}

void Sitzung::portOeffnen() {
  eingerichtet_ = portWahl_.index();
  baudrate_ = baudrateFuerIndex(geschwindigkeitWahl_.index());
  port_.einrichten(eingerichtet_, baudrate_);
  fenster_.titelSetzen(fenstertitel(portWahl_.index(), baudrate_));
}

void Sitzung::speichern() {
  cfgSchreiben(cfgDatei_, cfgInhalt(cfgWerte(abstimmung_.zustand(), abstimmung_.zfEin(),
                                            portWahl_.index(), abstimmung_.bandIndex(),
                                            abstimmung_.schrittIndex(),
                                            geschwindigkeitWahl_.index())));
}
