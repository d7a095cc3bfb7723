// SPDX-License-Identifier: GPL-3.0-or-later
#include "speicher/einlesedialog.h"

#include <cstdint>

#include "speicher/speicherbedienung.h"
#include "texte/meldung.h"

namespace {

// At most laenge characters of text (UTF-8, never cut inside one), with "…"
// where it was cut.
std::string gekuerzt(const std::string& text, std::size_t laenge) {
  std::size_t zeichen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if ((byte & 0xC0) == 0x80) continue;  // a continuation byte
    if (zeichen++ == laenge) return text.substr(0, i) + "…";
  }
  return text;
}

}  // namespace

const std::vector<Dateityp>& einleseTypen() {
  static const std::vector<Dateityp> typen{
      {VFO_TEXT("Speicher", "Listen"), {"*.csv", "*.txt"}},
      {VFO_TEXT("Speicher", "Alle Dateien"), {"*"}},
  };
  return typen;
}

std::string typText(const Dateityp& typ) {
  std::string text = uebersetzt(typ.name) + " (";
  for (std::size_t i = 0; i < typ.muster.size(); ++i) {
    if (i > 0) text += ' ';
    text += typ.muster[i];
  }
  return text + ')';
}

Einlesebericht einleseBericht(const Einlesung& e) {
  const std::string zaehlung = einlesungText(e).wortlaut();
  Einlesebericht bericht{zaehlung, zaehlung, {}};
  const std::size_t anzahl = e.uebersprungen.size();
  for (std::size_t i = 0; i < anzahl; ++i) {
    const std::string grund = e.uebersprungen[i].wortlaut();
    if (i < Einlesebericht::kErsteGruende) {
      bericht.text += '\n' + gekuerzt(grund, Einlesebericht::kGrundLaenge);
    }
    if (i > 0) bericht.einzelheiten += '\n';
    bericht.einzelheiten += grund;
  }
  if (anzahl > Einlesebericht::kErsteGruende) {
    bericht.text += '\n' + Meldung(VFO_TEXT("Speicher", "… und %1 weitere"),
                                   {Meldung::zahl(static_cast<std::int64_t>(
                                       anzahl - Einlesebericht::kErsteGruende))})
                               .wortlaut();
  }
  return bericht;
}
