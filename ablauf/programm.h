// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "ablauf/port_bedienung.h"
#include "ablauf/port_senke.h"
#include "aufruf/aufruf.h"
#include "funk/funkmodell.h"
#include "katport/katport.h"
#include "settings/vorlieben.h"
#include "steuerport/fenster_geraet.h"
#include "steuerport/steuerport.h"
#include "texte/meldung.h"

class Bedienfeld;
class Ereignisquelle;
class Programm;
class Sitzung;

// What the program's assembly needs of a toolkit: its main window, its loop
// and where start-up says what it could not read or use. The Qt and the
// Win32 program each implement it once; tests put a recording object there.
class Programmfenster {
 public:
  // Makes the main window over port, hidden, and with it the session and
  // the memories.
  virtual void bauen(Portanschluss& port) = 0;
  // The window goes before the port it sends to.
  virtual void abbauen() = 0;
  virtual Bedienfeld& bedienfeld() = 0;
  virtual Sitzung& sitzung() = 0;
  // Runs handler as an operator's command: an error it raises is shown in
  // the error display and the program goes on.
  virtual void befehl(const std::function<void()>& handler) = 0;
  // The window's start-up (FormCreate): the session's start and the first
  // tuning message; an error ends it where it is raised.
  virtual void anlaufen() = 0;
  virtual PortBedienung::ImFenster imFenster() = 0;
  // The loop the control port's sockets are watched in.
  virtual Ereignisquelle& ereignisse() = 0;
  // The menu entries and dialogs over the pieces programm has built.
  virtual void anbieten(Programm& programm) = 0;
  virtual void zeigen() = 0;
  // A line about a file or entry start-up could not read or use; the
  // program goes on with the defaults.
  virtual void melden(const Meldung& zeile) = 0;
  // The command line's refusal of a device, before any window.
  virtual void antworten(const Bescheid& bescheid) = 0;

 protected:
  ~Programmfenster() = default;
};

// The program's run, the same for both windows: what it builds, in which
// order, and what it reports. A main sets up its toolkit, makes this and
// runs the loop.
class Programm {
 public:
  // vorlieben: vfo.conf as read before the command line (its language
  // holds for the help as well).
  Programm(Programmfenster& fenster, Vorlieben vorlieben)
      : fenster_(fenster), vorlieben_(std::move(vorlieben)) {}
  ~Programm();
  Programm(const Programm&) = delete;
  Programm& operator=(const Programm&) = delete;

  // ports.ini's devices, then --com's for this run; the window with the
  // session and the memories, and its start-up; the port handling; the
  // control port, started after the first tuning message; the menus; then
  // the window is shown. Each file not read and each entry not used is
  // reported (melden), vfo.conf among them. Returns the exit code where
  // the run ends before a window: a --com device refused.
  std::optional<int> starten(const Aufruf& aufruf);

  const Vorlieben& vorlieben() const { return vorlieben_; }
  PortBedienung& portBedienung() { return *portBedienung_; }
  Steuerport& steuerport() { return *steuerport_; }

 private:
  Programmfenster& fenster_;
  Vorlieben vorlieben_;
  PortSenke port_;
  bool gebaut_ = false;
  std::optional<PortBedienung> portBedienung_;
  std::optional<FensterGeraet> geraet_;
  std::optional<Funkmodell> modell_;  // what every port for station software sees
  std::optional<Steuerport> steuerport_;
  std::optional<Katport> katport_;  // for station software that speaks only a radio's own language
};
