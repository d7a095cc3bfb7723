// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/cfg_schreiben.h"

#include <cstdint>

#include "settings/dateisystem.h"
#include "settings/ea_fehler.h"

CfgWerte cfgWerte(const VfoZustand& z, bool zfEin, int portIndex, int bandIndex,
                  int schrittIndex, int geschwindigkeitIndex) {
  CfgWerte werte{};
  werte[kCfgStartfrequenz] = z.Frequenz;
  werte[kCfgEndfrequenz] = z.Endfrequenz;
  werte[kCfgTaktfrequenz] = z.Taktfrequenz;
  werte[kCfgZwischenfrequenz] = z.Zwischenfrequenz;
  for (std::size_t b = 0; b < z.Bandfrequenz.size(); ++b) {
    werte[kCfgBandfrequenz0 + b] = z.Bandfrequenz[b];
  }
  werte[kCfgZfEin] = zfEin ? 1 : 0;
  werte[kCfgZfAddition] = z.ZfAddition;
  werte[kCfgComport] = portIndex + 1;
  werte[kCfgBandschalter] = bandIndex;
  werte[kCfgSchrittweite] = schrittIndex;
  werte[kCfgDatenrate] = geschwindigkeitIndex;
  return werte;
}

std::string cfgInhalt(const CfgWerte& werte) {
  std::string inhalt;
  for (std::size_t i = 0; i < kCfgZeilenzahl; ++i) {
    inhalt += kCfgZeilen[i].schluessel;
    inhalt += std::to_string(werte[i]);
    inhalt += "\r\n";
  }
  return inhalt;
}

void cfgSchreiben(TextDatei& datei, const std::string& inhalt) {
  // Values the program never read must not take the place of the file's.
  if (!datei.nichtGelesen().leer()) throw EAFehler::nichtGelesen(datei.nichtGelesen());
  datei.schliessen();
  dateiErsetzen(datei.name(), inhalt);
}
