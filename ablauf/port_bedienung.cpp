// SPDX-License-Identifier: GPL-3.0-or-later
#include "ablauf/port_bedienung.h"

#include <cstdio>
#include <utility>

#include "ablauf/sitzung.h"
#include "serial/port_meldung.h"
#include "serial/sendeleitung.h"
#include "serial/serial_port.h"
#include "settings/geraete_zuordnung.h"
#include "settings/vorlieben.h"
#include "texte/fehler.h"
#include "tuning/bedienfeld.h"
#include "tuning/tabellen.h"

PortBedienung::PortBedienung(Sendeleitung& leitung, Sitzung& sitzung, Bedienfeld& fenster,
                             ImFenster imFenster, bool sofort)
    : leitung_(leitung),
      sitzung_(sitzung),
      fenster_(fenster),
      imFenster_(std::move(imFenster)),
      sofort_(sofort) {}

// Waits for a report that is running; one queued for the window is not run
// any more once the window's loop has ended.
PortBedienung::~PortBedienung() {
  sitzung_.beiWahl(nullptr);
  leitung_.beiAenderung(nullptr);
}

void PortBedienung::starten() {
  const PortGrund grund = leitung_.zustand().grund;
  zeigen(grund != PortGrund::offen && grund != PortGrund::keinerGewaehlt);
  leitung_.beiAenderung([this] { imFenster_([this] { zeigen(true); }); });
  sitzung_.beiWahl([this] { gewaehlt(); });
}

void PortBedienung::sofortSchalten(bool an) {
  sofort_ = an;
  if (sofort_ && sitzung_.wahlAusstehend()) uebernehmen();
  Vorlieben v = vorliebenLesen();
  v.portSofort = an;
  if (const Meldung fehler = vorliebenSpeichern(v); !fehler.leer()) throw Fehler(fehler);
}

void PortBedienung::gewaehlt() {
  if (sofort_) {
    uebernehmen();
  } else {
    // Back to what is set up: the lamp as before, and nothing to say.
    zeigen(sitzung_.wahlAusstehend());
  }
}

void PortBedienung::uebernehmen() {
  sitzung_.portOeffnen();
  zeigen(true);
  sitzung_.abstimmung().frequenzausgabe(sitzung_.abstimmung().zustand().Frequenz);
}

void PortBedienung::geraetZuordnen(int index, const std::string& pfad) {
  ::geraetZuordnen(index, pfad);
  if (index != leitung_.zustand().portIndex) return;
  leitung_.einrichten(index, sitzung_.baudrate());
  zeigen(true);
  sitzung_.abstimmung().frequenzausgabe(sitzung_.abstimmung().zustand().Frequenz);
}

void PortBedienung::geraetWaehlen(int index, const std::string& eingabe) {
  const std::optional<std::string> pfad = geraetName(eingabe);
  if (!pfad) {
#ifdef _WIN32
    throw Fehler({VFO_TEXT("Zuordnung", "\"%1\" ist keine serielle Schnittstelle (COM1 bis COM256)"),
                  {Meldung::woertlich(eingabe)}});
#else
    throw Fehler(VFO_TEXT("Zuordnung", "Kein Gerät angegeben"));
#endif
  }
  if (const Meldung fehler = zuordnungSpeichern(index, *pfad); !fehler.leer()) throw Fehler(fehler);
  geraetZuordnen(index, *pfad);
}

void PortBedienung::zeigen(bool melden) {
  const Sendeleitung::Zustand s = leitung_.zustand();
  Meldung text = portMeldung(s.portIndex, s.pfad, s.grund);
  if (sitzung_.wahlAusstehend()) {
    text = mitPortWahl(text, sitzung_.portIndex(), baudrateFuerIndex(sitzung_.geschwindigkeitIndex()));
  }
  fenster_.portZeigen(s.grund == PortGrund::offen, text);
  if (melden) std::fprintf(stderr, "vfo: %s\n", text.wortlaut().c_str());
}
