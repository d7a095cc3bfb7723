// SPDX-License-Identifier: GPL-3.0-or-later
#include "steuerport/protokoll.h"

#include "kat/kat_protokoll.h"
#include "rigctl/rigctl_protokoll.h"

namespace {

class RigctlGespraech final : public Gespraech {
 public:
  explicit RigctlGespraech(Funkmodell& modell) : modell_(modell) {}
  std::string antwort(std::string_view befehl) override {
    return rigctlAntwort(befehl, sitzung_, modell_);
  }
  bool beendet() const override { return sitzung_.beenden; }

 private:
  Funkmodell& modell_;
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

Protokoll rigctlProtokoll(Funkmodell& modell) {
  return {'\n', [&modell] { return std::make_unique<RigctlGespraech>(modell); },
          kRigctlUeberall};
}

Protokoll katProtokoll(Funkmodell& modell) {
  return {';', [&modell] { return std::make_unique<KatGespraech>(modell); },
          VFO_TEXT("KatPort",
                   "vfo: CAT-Port %1 auf allen Netzen: jeder, der diesen Rechner erreicht, kann "
                   "den VFO abstimmen (ohne Anmeldung)")};
}
