// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/vorlieben.h"
#include "texte/meldung.h"

class Steuerport;

// How the operator runs the control port, the same in both windows: at
// start-up, and in "E&xtras" -> "Steuerport (rigctld) ...", whose dialog the
// windows only lay out.

// Start-up: --rigctld's value for this run (checked already), else the
// choice kept in vfo.conf, else nothing listens.
void steuerportStarten(Steuerport& steuerport, const std::optional<std::string>& rigctld,
                       const Vorlieben& vorlieben);

// The dialog's texts.
inline constexpr Text kSteuerportTitel = VFO_TEXT("SteuerportDialog", "Steuerport (rigctld)");
inline constexpr Text kSteuerportAn = VFO_TEXT("SteuerportDialog", "Steuerport &einschalten");
inline constexpr Text kSteuerportErklaerung = VFO_TEXT(
    "SteuerportDialog",
    "Stationsprogramme wie WSJT-X, fldigi oder gpredict stimmen den VFO dann über Hamlibs \"NET "
    "rigctl\" (Modell 2) ab. Die Einstellung gilt sofort und bei jedem weiteren Start.");
inline constexpr Text kSteuerportAdresse = VFO_TEXT("SteuerportDialog", "&Adresse:");
inline constexpr Text kSteuerportWarnung =
    VFO_TEXT("SteuerportDialog",
             "Achtung: Jeder, der diesen Rechner über ein Netz erreicht, kann den VFO dann "
             "abstimmen. Das Protokoll kennt keine Anmeldung.");
inline constexpr Text kSteuerportPort = VFO_TEXT("SteuerportDialog", "&Port:");
inline constexpr Text kSteuerportZustand = VFO_TEXT("SteuerportDialog", "Zustand:");
inline constexpr Text kSteuerportOk = VFO_TEXT("SteuerportDialog", "OK");
inline constexpr Text kSteuerportAbbrechen = VFO_TEXT("SteuerportDialog", "Abbrechen");
// For a port field that takes any text (a spin box takes none of these).
inline constexpr Text kSteuerportPortUngueltig =
    VFO_TEXT("SteuerportDialog", "Der Port ist eine Zahl von 1 bis 65535.");

// What the dialog shows and what its OK does. Opens with what runs now,
// else what is stored.
class SteuerportWahl {
 public:
  static constexpr std::uint16_t kVorgabePort = 4532;

  // An entry of the address list: its text and the address it stands for.
  struct Adresse {
    Meldung text;
    std::string wert;
  };

  SteuerportWahl(const Steuerport& steuerport, Vorlieben gespeichert);

  // This computer, every network, and an address given otherwise, as it is.
  const std::vector<Adresse>& adressen() const { return adressen_; }
  int adresse() const { return gewaehlt_; }
  void adresseWaehlen(int index);

  bool an() const { return an_; }
  void anSetzen(bool an) { an_ = an; }
  std::uint16_t port() const { return port_; }
  void portSetzen(std::uint16_t port) { port_ = port; }
  // The port as typed: false, the port as it was, for anything but 1..65535.
  bool portLesen(std::string_view text);

  // Address and port are chosen while the port is to be on.
  bool felderFrei() const { return an_; }
  // The chosen address is every network: the dialog warns.
  bool warnen() const;

  // OK: starts, moves or stops the port at once and keeps the choice in
  // vfo.conf; raises a Fehler when it cannot be kept.
  void uebernehmen(Steuerport& steuerport);

 private:
  Vorlieben vorlieben_;
  std::vector<Adresse> adressen_;
  int gewaehlt_ = 0;
  bool an_ = false;
  std::uint16_t port_ = kVorgabePort;
};

// The dialog's state line: zeigen gets it now and whenever the port's state
// changes, as long as this lives; while the port listens on every network,
// the warning (Steuerport::warnung) on a line below.
class SteuerportZustandFolgen {
 public:
  SteuerportZustandFolgen(Steuerport& steuerport, std::function<void(const std::string&)> zeigen);
  ~SteuerportZustandFolgen();
  SteuerportZustandFolgen(const SteuerportZustandFolgen&) = delete;
  SteuerportZustandFolgen& operator=(const SteuerportZustandFolgen&) = delete;

 private:
  Steuerport& steuerport_;
};
