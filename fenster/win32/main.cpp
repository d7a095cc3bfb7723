// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>
#include <commctrl.h>
#include <shlobj.h>

#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "ablauf/port_bedienung.h"
#include "ablauf/port_senke.h"
#include "geraete_wahl.h"
#include "serial/geraete_liste.h"
#include "serial/serial_port.h"
#include "settings/geraete_zuordnung.h"
#include "tform1.h"

namespace {

// The Start-menu entry's option: the settings live in the user's own folder,
// %APPDATA%\vfo, made on the first start, rather than in the program's
// folder, where a user may not write. Without it the current folder holds
// them, as always.
constexpr std::wstring_view kBenutzerordner = L"--benutzerordner";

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

int WINAPI wWinMain(HINSTANCE instanz, HINSTANCE, PWSTR befehlszeile, int anzeigeart) {
  std::wstring_view argumente = befehlszeile;
  while (!argumente.empty() && argumente.back() == L' ') argumente.remove_suffix(1);
  if (argumente == kBenutzerordner) benutzerordnerBetreten();

  const INITCOMMONCONTROLSEX steuerelemente{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&steuerelemente);

  // The ports the user put behind COM1..COM4 (ports.ini in %APPDATA%\vfo).
  if (const Meldung nichtGelesen = zuordnungAnwenden(); !nichtGelesen.leer()) {
    std::fputs((nichtGelesen.wortlaut() + '\n').c_str(), stderr);
  }

  PortSenke port;
  TForm1 Form1(instanz, port);
  // An error ends start-up where it is raised; the window is shown all the same.
  Form1.befehl([&Form1] { Form1.FormCreate(); });
  PortBedienung portBedienung(port.leitung(), Form1.sitzung(), Form1,
                              [&Form1](std::function<void()> aufruf) { Form1.imFenster(std::move(aufruf)); });
  portBedienung.starten();
  Form1.geraeteWahlAnbieten([&Form1, &portBedienung] {
    std::array<std::string, kAnzahlPorts> pfade;
    for (int i = 0; i < kAnzahlPorts; ++i) pfade[static_cast<std::size_t>(i)] = geraetePfad(i);
    const auto wahl =
        geraeteWahl(Form1.handle(), geraeteErkennen(), pfade, Form1.sitzung().portIndex());
    if (wahl) portBedienung.geraetWaehlen(wahl->first, wahl->second);
  });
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
