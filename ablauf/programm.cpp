// SPDX-License-Identifier: GPL-3.0-or-later
#include "ablauf/programm.h"

#include "ablauf/sitzung.h"
#include "settings/geraete_zuordnung.h"
#include "steuerport/steuerport_bedienung.h"

// The pieces go in the reverse order of their making, the window last but
// before the port: nothing reports to a window that is gone.
Programm::~Programm() {
  katport_.reset();
  steuerport_.reset();
  modell_.reset();
  geraet_.reset();
  portBedienung_.reset();
  if (gebaut_) fenster_.abbauen();
}

std::optional<int> Programm::starten(const Aufruf& aufruf) {
  // The stored devices first; --com overrides them for this run.
  for (const Meldung& zeile : zuordnungAnwenden()) fenster_.melden(zeile);
  if (const auto abgelehnt = geraeteAnwenden(aufruf)) {
    fenster_.antworten(*abgelehnt);
    return abgelehnt->code;
  }

  fenster_.bauen(port_);
  gebaut_ = true;
  // An error ends start-up where it is raised; the window is shown all the same.
  fenster_.befehl([this] { fenster_.anlaufen(); });
  portBedienung_.emplace(port_.leitung(), fenster_.sitzung(), fenster_.bedienfeld(),
                         fenster_.imFenster(), vorlieben_.portSofort);
  portBedienung_->starten();

  // The control port starts after the first tuning message. Without it the
  // program goes on as it would without the option: tuned by hand.
  geraet_.emplace(fenster_.sitzung().abstimmung(),
                  [this](const std::function<void()>& handler) { fenster_.befehl(handler); });
  modell_.emplace(*geraet_);
  steuerport_.emplace(*modell_, fenster_.ereignisse());
  if (!vorlieben_.nichtGelesen.leer()) fenster_.melden(vorlieben_.nichtGelesen);
  steuerportStarten(*steuerport_, aufruf.rigctld, vorlieben_);
  // The CAT port speaks to the same radio as the control port.
  katport_.emplace(*modell_, fenster_.ereignisse(), fenster_.imFenster());
  katport_->geraetStarten(aufruf.kat);
  katport_->tcpStarten(aufruf.katTcp);

  fenster_.anbieten(*this);
  fenster_.zeigen();
  return std::nullopt;
}
