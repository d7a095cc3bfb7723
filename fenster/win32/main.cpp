// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>
#include <commctrl.h>
#include <shlobj.h>

#include <algorithm>
#include <string>

#include "ablauf/port_senke.h"
#include "kommandozeile.h"
#include "tform1.h"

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
  Aufruf aufruf;
  if (const auto ende = kommandozeileAuswerten(aufruf)) return *ende;
  if (const auto abgelehnt = geraeteAnwenden(aufruf)) {
    antworten(*abgelehnt);
    return abgelehnt->code;
  }
  if (std::ranges::find(aufruf.eigene, kBenutzerordner) != aufruf.eigene.end()) {
    benutzerordnerBetreten();
  }

  const INITCOMMONCONTROLSEX steuerelemente{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&steuerelemente);

  PortSenke port;
  TForm1 Form1(instanz, port);
  // An error ends start-up where it is raised; the window is shown all the same.
  Form1.befehl([&Form1] { Form1.FormCreate(); });
  Form1.zeigen(anzeigeart);

  MSG nachricht;
  while (GetMessageW(&nachricht, nullptr, 0, 0) > 0) {
    if (Form1.tasteVorab(nachricht)) continue;
    // Tab and the arrow keys between the controls, as in a dialog.
    if (IsDialogMessageW(Form1.handle(), &nachricht)) continue;
    TranslateMessage(&nachricht);
    DispatchMessageW(&nachricht);
  }
  return 0;
}
