// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/vorlieben.h"

#include <utility>

#include "settings/ea_fehler.h"
#include "settings/ini_datei.h"
#include "settings/konfigurationsdatei.h"

namespace {

// The keys as QSettings named them; saved in its order, so that a new file
// is the one it wrote.
constexpr const char* kSprache = "sprache";
constexpr const char* kBandplan = "bandplan";
constexpr const char* kPortSofort = "portsofort";
constexpr const char* kAdresse = "Steuerport/adresse";
constexpr const char* kAn = "Steuerport/an";
constexpr const char* kPort = "Steuerport/port";

// As QVariant's toBool() of a stored text: false only for "", "0" and
// "false" in any case.
bool wahr(const std::string& text) {
  if (text.empty() || text == "0") return false;
  if (text.size() != 5) return true;
  std::string klein = text;
  for (char& c : klein) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return klein != "false";
}

}  // namespace

std::string vorliebenDatei() { return konfigurationsDatei("vfo.conf"); }

Vorlieben vorliebenLesen() {
  Vorlieben v;
  const IniDatei datei(vorliebenDatei());
  if (!datei.nichtGelesen().leer()) {
    v.nichtGelesen = {VFO_TEXT("main", "vfo: %1 nicht gelesen (%2); ohne gespeicherte Einstellungen"),
                      {Meldung::woertlich(datei.name()), datei.nichtGelesen()}};
    return v;
  }
  const IniText& d = datei.werte();
  if (const auto an = d.wert(kAn)) v.steuerport = wahr(*an);
  v.adresse = d.wert(kAdresse).value_or(v.adresse);
  v.port = d.wert(kPort).value_or(v.port);
  v.sprache = d.wert(kSprache).value_or("");
  if (const auto an = d.wert(kBandplan)) v.bandplan = wahr(*an);
  if (const auto an = d.wert(kPortSofort)) v.portSofort = wahr(*an);
  return v;
}

Meldung vorliebenSpeichern(const Vorlieben& v) {
  IniDatei datei(vorliebenDatei());
  IniText& d = datei.werte();
  if (v.sprache.empty()) {
    d.entfernen(kSprache);
  } else {
    d.setzen(kSprache, v.sprache);
  }
  // Off is the default and leaves the file as it was without the line.
  for (const auto& [schluessel, an] : {std::pair{kBandplan, v.bandplan}, std::pair{kPortSofort, v.portSofort}}) {
    if (an) {
      d.setzen(schluessel, "true");
    } else {
      d.entfernen(schluessel);
    }
  }
  d.setzen(kAdresse, v.adresse);
  d.setzen(kAn, v.steuerport ? "true" : "false");
  d.setzen(kPort, v.port);
  try {
    datei.speichern();
  } catch (const EAFehler& e) {
    return {VFO_TEXT("Vorlieben", "Die Einstellung ließ sich nicht speichern: %1"), {e.meldung()}};
  }
  return {};
}
