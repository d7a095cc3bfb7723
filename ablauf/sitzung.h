// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "ablauf/portanschluss.h"
#include "settings/cfg_tabelle.h"
#include "settings/text_datei.h"
#include "tuning/abstimmung.h"
#include "tuning/auswahl.h"
#include "tuning/bedienfeld.h"
#include "tuning/tabellen.h"

// One run of the program, whatever window shows it: start-up from
// "vfo.cfg" or the built-in defaults, the tuning commands, the port and
// speed selections, and saving at quit. The window lays out controls, shows
// what it is told and passes the operator's triggers on; it starts out with
// no step or band selected, COM1 and 9600 bit/s marked but disabled, and the
// IF check box checked.
class Sitzung {
 public:
  Sitzung(Bedienfeld& fenster, Portanschluss& port)
      : fenster_(fenster), port_(port), abstimmung_(fenster, port) {}

  Abstimmung& abstimmung() { return abstimmung_; }
  const Abstimmung& abstimmung() const { return abstimmung_; }

  int portIndex() const { return portWahl_.index(); }
  int geschwindigkeitIndex() const { return geschwindigkeitWahl_.index(); }
  std::int32_t baudrate() const { return baudrate_; }

  // The port and speed selections: kept for saving and the next start; the
  // port itself is set up by start-up and portOeffnen. A change is told to
  // beiWahl's call.
  void portWaehlen(int index);
  void geschwindigkeitWaehlen(int index);
  void beiWahl(std::function<void()> rueckruf) { beiWahl_ = std::move(rueckruf); }
  // Whether the selections differ from the port and speed set up (never
  // before portOeffnen first ran).
  bool wahlAusstehend() const;

  // Start-up: the state from the settings file or the built-in defaults, the
  // selections with the commands they run, the texts, the port and the
  // title, then the first tuning message. An error ends it where it is
  // raised; the caller shows it.
  void starten(const std::string& cfgName = kCfgDateiname);

  // Opens and sets up the selected port at the selected speed and names it in
  // the window title.
  void portOeffnen();

  // Writes "vfo.cfg" from the state and the selections; raises EAFehler when
  // that fails or the file was not read completely at start.
  void speichern();

 private:
  void vorgabenAnwenden();
  void einstellungenAnwenden(const CfgWerte& werte);

  Bedienfeld& fenster_;
  Portanschluss& port_;
  Abstimmung abstimmung_;
  TextDatei cfgDatei_;
  Auswahl portWahl_{static_cast<int>(kPorts.size()), 0};
  Auswahl geschwindigkeitWahl_{static_cast<int>(kGeschwindigkeiten.size()), 0};
  int eingerichtet_ = -1;       // port index last set up
  std::int32_t baudrate_ = 0;  // line speed last set up, bit/s
  std::function<void()> beiWahl_;
};
