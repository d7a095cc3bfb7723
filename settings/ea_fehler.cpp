// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ea_fehler.h"

namespace {

std::string ohneMeldungText(int code) {
  return "E/A-Fehler " + std::to_string(code);
}

std::string meldung(int code) {
  switch (code) {
    case 2: return "Datei nicht gefunden";
    case 3: return "Ungültiger Dateiname";
    case 4: return "Zu viele geöffnete Dateien";
    case 5: return "Dateizugriff verweigert";
    case 100: return "Versuch hinter dem Dateiende zu lesen";
    case 101: return "Zu wenig Speicherplatz";
    case 106: return "Ungültige numerische Eingabe";
    default: return ohneMeldungText(code);
  }
}

}  // namespace

EAFehler::EAFehler(int code) : EAFehler(code, meldung(code)) {}

EAFehler::EAFehler(int code, const std::string& text)
    : std::runtime_error(text), code_(code) {}

EAFehler EAFehler::ohneMeldung(int code) {
  return EAFehler(code, ohneMeldungText(code));
}

EAFehler EAFehler::nichtGelesen(std::string_view grund) {
  // Access is what the program denies itself here.
  return EAFehler(5, "vfo.cfg wurde beim Start nicht vollständig gelesen und wird nicht "
                     "überschrieben: " + std::string(grund));
}

EAFehler EAFehler::nichtGelesen(std::string_view datei, std::string_view grund) {
  return EAFehler(5, std::string(datei) + " ließ sich nicht vollständig lesen und wird nicht "
                     "überschrieben: " + std::string(grund));
}
