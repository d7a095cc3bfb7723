// SPDX-License-Identifier: GPL-3.0-or-later
#include "steuerport/protokoll.h"

#include "kat/kat_protokoll.h"
#include "rigctl/rigctl_protokoll.h"

namespace {

class RigctlGespraech final : public Gespraech {
 public:
  RigctlGespraech(Funkgeraet& geraet, std::shared_ptr<RigctlBetriebsart> betriebsart)
      : geraet_(geraet), betriebsart_(std::move(betriebsart)) {}
  std::string antwort(std::string_view befehl) override {
    return rigctlAntwort(befehl, sitzung_, *betriebsart_, geraet_);
  }
  bool beendet() const override { return sitzung_.beenden; }

 private:
  Funkgeraet& geraet_;
  std::shared_ptr<RigctlBetriebsart> betriebsart_;
  RigctlSitzung sitzung_;
};

class KatGespraech final : public Gespraech {
 public:
  explicit KatGespraech(Funkmodell& modell) : modell_(modell) {}
  std::string antwort(std::string_view befehl) override {
    // Line ends some programs put between commands belong to none.
    while (!befehl.empty() && (befehl.front() == '\r' || befehl.front() == '\n')) {
      befehl.remove_prefix(1);
    }
    return katAntwort(befehl, sitzung_, modell_);
  }

 private:
  Funkmodell& modell_;
  KatSitzung sitzung_;
};

}  // namespace

Protokoll rigctlProtokoll(Funkgeraet& geraet) {
  auto betriebsart = std::make_shared<RigctlBetriebsart>();
  return {'\n',
          [&geraet, betriebsart] { return std::make_unique<RigctlGespraech>(geraet, betriebsart); },
          kRigctlUeberall};
}

Protokoll katProtokoll(Funkmodell& modell) {
  return {';', [&modell] { return std::make_unique<KatGespraech>(modell); },
          VFO_TEXT("KatPort",
                   "vfo: CAT-Port %1 auf allen Netzen: jeder, der diesen Rechner erreicht, kann "
                   "den VFO abstimmen (ohne Anmeldung)")};
}
