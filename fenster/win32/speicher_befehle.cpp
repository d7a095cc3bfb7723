// SPDX-License-Identifier: GPL-3.0-or-later
#include "speicher_befehle.h"

#include <windows.h>
#include <commdlg.h>

#include <memory>
#include <string>

#include "bandplan/bandplanzeile.h"
#include "eingabedialog.h"
#include "settings/dateisystem.h"
#include "speicher/speicherbedienung.h"
#include "speicher_dialog.h"
#include "tform1.h"
#include "texte/meldung.h"
#include "unicode.h"

namespace {

std::wstring w(const Text& t) { return breit(uebersetzt(t)); }

void speichernUnter(TForm1& form) {
  // Cancelled or left empty, the entry gives "": nothing is stored.
  const std::string name = schmal(InputBox(form.handle(), w(VFO_TEXT("Speicher", "Speichern unter")),
                                           w(VFO_TEXT("Speicher", "Name für die Skalenfrequenz:")), L""));
  if (!name.empty()) form.speicher().speichernUnter(name);
}

void importieren(TForm1& form) {
  // The filter as the Qt dialog words it, "Listen (*.csv *.txt);;Alle Dateien (*)",
  // made into Windows' pairs of name and pattern.
  std::wstring filter;
  const std::wstring qtFilter = w(VFO_TEXT("Speicher", "Listen (*.csv *.txt);;Alle Dateien (*)"));
  std::size_t anfang = 0;
  while (anfang <= qtFilter.size()) {
    std::size_t ende = qtFilter.find(L";;", anfang);
    if (ende == std::wstring::npos) ende = qtFilter.size();
    const std::wstring teil = qtFilter.substr(anfang, ende - anfang);
    const std::size_t klammer = teil.rfind(L'(');
    std::wstring muster = klammer == std::wstring::npos ? L"*" : teil.substr(klammer + 1);
    if (!muster.empty() && muster.back() == L')') muster.pop_back();
    for (wchar_t& z : muster) {
      if (z == L' ') z = L';';
    }
    if (muster == L"*") muster = L"*.*";
    filter += teil + L'\0' + muster + L'\0';
    anfang = ende + 2;
  }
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
  if (!GetOpenFileNameW(&wahl)) return;
  // The file calls take the system's code page, not UTF-8: "Funkgeräte.csv".
  const Einlesung e = form.speicher().importieren(dateiname(datei));
  std::string bericht = einlesungText(e).wortlaut();
  for (const Meldung& m : e.uebersprungen) bericht += '\n' + m.wortlaut();
  MessageBoxW(form.handle(), breit(bericht).c_str(), titel.c_str(), MB_OK | MB_ICONINFORMATION);
}

}  // namespace

void speicherAnbieten(TForm1& form, bool bandplan) {
  form.anbieten(Befehl::speichernUnter, [&form] { speichernUnter(form); });
  form.anbieten(Befehl::speicherliste, [&form] { speicherliste(form); });
  form.anbieten(Befehl::importieren, [&form] { importieren(form); });
  auto zeile = std::make_shared<Bandplanzeile>(bandplan);
  if (bandplan) form.bandplanZeigen(zeile->plan());
  form.anbieten(Befehl::bandplanZeile, [&form, zeile] {
    zeile->schalten(!zeile->an(), [&form](const Bandplan* plan) { form.bandplanZeigen(plan); });
  });
}
