// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ea_fehler.h"

namespace {

Meldung ohneMeldungText(int code) {
  return {VFO_TEXT("Kern", "E/A-Fehler %1"), {Meldung::zahl(code)}};
}

Meldung codeMeldung(int code) {
  switch (code) {
    case 2: return VFO_TEXT("Kern", "Datei nicht gefunden");
    case 3: return VFO_TEXT("Kern", "Ungültiger Dateiname");
    case 4: return VFO_TEXT("Kern", "Zu viele geöffnete Dateien");
    case 5: return VFO_TEXT("Kern", "Dateizugriff verweigert");
    case 100: return VFO_TEXT("Kern", "Versuch hinter dem Dateiende zu lesen");
    case 101: return VFO_TEXT("Kern", "Zu wenig Speicherplatz");
    case 106: return VFO_TEXT("Kern", "Ungültige numerische Eingabe");
    default: return ohneMeldungText(code);
  }
}

}  // namespace

EAFehler::EAFehler(int code) : EAFehler(code, codeMeldung(code)) {}

EAFehler::EAFehler(int code, Meldung m) : Fehler(std::move(m)), code_(code) {}

EAFehler EAFehler::ohneMeldung(int code) { return EAFehler(code, ohneMeldungText(code)); }

EAFehler EAFehler::nichtGelesen(const Meldung& grund) {
  // Access is what the program denies itself here.
  return EAFehler(5, {VFO_TEXT("Kern",
                               "vfo.cfg wurde beim Start nicht vollständig gelesen und wird "
                               "nicht überschrieben: %1"),
                      {grund}});
}

EAFehler EAFehler::nichtGelesen(const std::string& datei, const Meldung& grund) {
  return EAFehler(5, {VFO_TEXT("Kern",
                               "%1 ließ sich nicht vollständig lesen und wird nicht "
                               "überschrieben: %2"),
                      {Meldung::woertlich(datei), grund}});
}
