// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>
#include <commctrl.h>
#include <shlobj.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "ablauf/programm.h"
#include "ablauf/sprachwahl.h"
#include "kommandozeile.h"
#include "programmfenster.h"
#include "settings/vorlieben.h"

namespace {

// The Start-menu entry's option --benutzerordner: the settings live in the
// user's own folder, %APPDATA%\vfo, made on the first start, rather than in
// the program's folder, where a user may not write. Without it the current
// folder holds them, as always.
void benutzerordnerBetreten() {
  wchar_t pfad[MAX_PATH];
  if (SHGetFolderPathW(nullptr, CSIDL_APPDATA | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT,
                       pfad) != S_OK) {
    return;
  }
  const std::wstring ordner = std::wstring(pfad) + L"\\vfo";
  CreateDirectoryW(ordner.c_str(), nullptr);  // one that is there already is fine
  SetCurrentDirectoryW(ordner.c_str());
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instanz, HINSTANCE, PWSTR, int anzeigeart) {
  // Windows' C library buffers standard error in a file or a pipe until the
  // end and knows no line buffering: unbuffered, each line (one fputs)
  // reaches a log as it is written, and a killed program loses none.
  std::setvbuf(stderr, nullptr, _IONBF, 0);
  // The stored language, for the help as well; --language for this run.
  const Vorlieben vorlieben = vorliebenLesen();
  Aufruf aufruf;
  aufruf.sprache = gespeicherteSprache(vorlieben);
  if (const auto ende = kommandozeileAuswerten(aufruf)) return *ende;
  if (std::ranges::find(aufruf.eigene, kBenutzerordner) != aufruf.eigene.end()) {
    benutzerordnerBetreten();
  }
  // Buttons and the like; the tooltips.
  const INITCOMMONCONTROLSEX steuerelemente{sizeof(INITCOMMONCONTROLSEX),
                                            ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
  InitCommonControlsEx(&steuerelemente);

  ProgrammfensterWin32 fenster(instanz, anzeigeart);
  Programm programm(fenster, vorlieben);
  if (const auto ende = programm.starten(aufruf)) return *ende;
  MSG nachricht;
  while (GetMessageW(&nachricht, nullptr, 0, 0) > 0) {
    if (fenster.form().tasteVorab(nachricht)) continue;
    // Tab and the arrow keys between the controls, as in a dialog.
    if (IsDialogMessageW(fenster.form().handle(), &nachricht)) continue;
    TranslateMessage(&nachricht);
    DispatchMessageW(&nachricht);
  }
  return 0;
}
