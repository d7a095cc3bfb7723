// SPDX-License-Identifier: GPL-3.0-or-later
#include "speicher_befehle.h"

#include <windows.h>
#include <commdlg.h>

#include <memory>
#include <string>
#include <string_view>

#include "bandplan/bandplanzeile.h"
#include "eingabedialog.h"
#include "einlese_bericht.h"
#include "settings/dateisystem.h"
#include "speicher/einlesedialog.h"
#include "speicher/speicherbedienung.h"
#include "speicher_dialog.h"
#include "tform1.h"
#include "texte/meldung.h"
#include "unicode.h"

namespace {

// Gives the memory menu's entries their handlers, which ask for a name or file in a dialog and
// pass the answer to form.speicher(), open the list, or switch the band-plan line. The form stores
// the handlers and runs them through TForm1::befehl, so a std::exception thrown in one ends in the
// error box. They hold the form by reference.
std::wstring w(const Text& t) { return breit(uebersetzt(t)); }

void speichernUnter(TForm1& form) {
  form.speicher().speichernUnter(schmal(InputBox(form.handle(), w(kSpeichernTitel), w(kSpeichernFrage), L"")));
}

// The import's file types as Windows' pairs of name and patterns: "Listen
// (*.csv *.txt)" with "*.csv;*.txt", every file as "*.*".
std::wstring dateiFilter() {
  std::wstring filter;
  for (const Dateityp& typ : einleseTypen()) {
    std::wstring muster;
    for (const std::string_view m : typ.muster) {
      if (!muster.empty()) muster += L';';
      muster += m == "*" ? L"*.*" : breit(std::string(m));
    }
    // The nulls are added as single characters, since a string literal would end at its first one.
    // A type gives "name\0*.csv;*.txt\0".
    filter += breit(typText(typ)) + L'\0' + muster + L'\0';
  }
  // Windows ends the list at two nulls in a row: the last pattern's own and the terminator that
  // c_str() supplies.
  return filter;
}

void importieren(TForm1& form) {
  const std::wstring filter = dateiFilter();
  // Empty at the start, because the dialog takes the buffer's content as the proposed file name.
  wchar_t datei[MAX_PATH] = L"";
  const std::wstring titel = w(VFO_TEXT("Speicher", "Importieren"));
  OPENFILENAMEW wahl{};
  wahl.lStructSize = sizeof wahl;
  wahl.hwndOwner = form.handle();
  wahl.lpstrFilter = filter.c_str();
  wahl.lpstrFile = datei;
  wahl.nMaxFile = MAX_PATH;
  wahl.lpstrTitle = titel.c_str();
  wahl.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  // Zero means cancelled or failed, for instance on a path too long for datei; nothing is imported
  // then.
  if (!GetOpenFileNameW(&wahl)) return;
  einleseBerichtZeigen(form.handle(), titel, einleseBericht(form.speicher().importieren(dateiname(datei))));
}

}  // namespace

void speicherAnbieten(TForm1& form, bool bandplan) {
  form.anbieten(Befehl::speichernUnter, [&form] { speichernUnter(form); });
  form.anbieten(Befehl::speicherliste, [&form] { speicherliste(form); });
  form.anbieten(Befehl::importieren, [&form] { importieren(form); });
  // The handler's copy of the shared pointer keeps the line alive, as the form itself holds only a
  // raw pointer to it.
  auto zeile = std::make_shared<Bandplanzeile>(form.abstimmung(), bandplan);
  if (bandplan) form.bandplanZeigen(zeile.get());
  form.anbieten(Befehl::bandplanZeile, [&form, zeile] {
    // The callback passes its pointer on to bandplanZeigen, where null hides the line and shrinks
    // the window by its height.
    zeile->schalten(!zeile->an(), [&form](Bandplanzeile* z) { form.bandplanZeigen(z); });
  });
}
