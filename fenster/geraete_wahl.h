// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "serial/geraete_liste.h"
#include "serial/serial_port.h"
#include "texte/meldung.h"

class PortBedienung;

// The texts of "Gerät zuordnen", the device chooser, in either window.
inline constexpr Text kWahlTitel = VFO_TEXT("GeraeteWahl", "Gerät zuordnen");
inline constexpr Text kWahlGefunden = VFO_TEXT("GeraeteWahl", "Gefundene Schnittstellen:");
inline constexpr Text kWahlKeine = VFO_TEXT("GeraeteWahl", "Keine serielle Schnittstelle gefunden");
inline constexpr Text kWahlPort = VFO_TEXT("GeraeteWahl", "&Port:");
inline constexpr Text kWahlGeraet = VFO_TEXT("GeraeteWahl", "&Gerät:");
inline constexpr Text kWahlAktualisieren = VFO_TEXT("GeraeteWahl", "&Aktualisieren");
inline constexpr Text kWahlOk = VFO_TEXT("GeraeteWahl", "OK");
inline constexpr Text kWahlAbbrechen = VFO_TEXT("GeraeteWahl", "Abbrechen");

// The device chooser's content and rules, the same in both windows, which
// lay it out, pass each event on and show what it holds after each: the
// ports found (again on "Aktualisieren"), the COM item, the name picked from
// the list or typed, whether OK may be pressed, and why the last OK was
// refused. A refused OK leaves the dialog open with the reason beside it.
class GeraeteWahlModell {
 public:
  // Lists the ports of this machine (geraeteErkennen, which on Linux only
  // the Qt program has).
  using Erkennen = std::function<std::vector<GeraetEintrag>()>;
  // Puts the device the name stands for behind COM<index + 1>; raises an
  // error (Fehler), changing nothing, when it cannot.
  using Waehlen = std::function<void(int index, const std::string& eingabe)>;

  // pfade: the device behind each COM item now; portIndex: the item to
  // start with (COM 1 when it is none).
  GeraeteWahlModell(std::array<std::string, kAnzahlPorts> pfade, int portIndex, Erkennen erkennen,
                    Waehlen waehlen);

  // The list's rows: each port found, or one row saying none was found,
  // which cannot be picked (listeWaehlbar).
  std::vector<std::string> zeilen() const;
  bool listeWaehlbar() const { return !geraete_.empty(); }
  // The COM items' texts: "COM 1" .. "COM 4".
  static std::string portText(int index);
  int portIndex() const { return portIndex_; }
  // The name in the entry field, as typed.
  const std::string& name() const { return name_; }
  // OK only with a name that is more than blanks.
  bool okFrei() const;
  // Why the last OK was refused, in the chosen language; empty otherwise.
  const std::string& grund() const { return grund_; }

  // Another COM item: the name becomes its device now.
  void portWaehlen(int index);
  // A row of the list: the name becomes that port's stable name.
  void zeileWaehlen(int zeile);
  void nameAendern(const std::string& name);
  // Looks for the ports again.
  void aktualisieren();
  // OK: true when the device is taken, and the dialog closes; false when it
  // is refused, and grund says why.
  bool bestaetigen();

 private:
  std::array<std::string, kAnzahlPorts> pfade_;
  int portIndex_ = 0;
  Erkennen erkennen_;
  Waehlen waehlen_;
  std::vector<GeraetEintrag> geraete_;
  std::string name_;
  std::string grund_;
};

// The chooser for the port in use, whose OK is bedienung's geraetWaehlen.
GeraeteWahlModell geraeteWahlFuer(PortBedienung& bedienung, int portIndex,
                                  GeraeteWahlModell::Erkennen erkennen);
