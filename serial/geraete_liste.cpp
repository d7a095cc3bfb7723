// SPDX-License-Identifier: GPL-3.0-or-later
#include "serial/geraete_liste.h"

#include "texte/meldung.h"

// Joins the name to assign and the known details with two spaces, leaving out empty ones; the path
// is added in brackets only when the stable name leads.
std::string eintragText(const GeraetEintrag& eintrag) {
  std::string text = eintrag.zuordnung();
  const auto dazu = [&text](const std::string& teil) {
    if (!teil.empty()) text += "  " + teil;
  };
  if (!eintrag.kennung.empty()) dazu("(" + eintrag.pfad + ")");
  dazu(eintrag.beschreibung);
  dazu(eintrag.hersteller);
  // Checked here because the label alone would make the part non-empty.
  if (!eintrag.seriennummer.empty()) {
    dazu(Meldung(VFO_TEXT("GeraeteListe", "Seriennr. %1"), {Meldung::woertlich(eintrag.seriennummer)})
             .wortlaut());
  }
  return text;
}
