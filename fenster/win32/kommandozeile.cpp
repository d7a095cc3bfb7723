// SPDX-License-Identifier: GPL-3.0-or-later
#include "kommandozeile.h"

#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "serial/geraete_liste.h"
#include "unicode.h"

namespace {

constexpr EigeneOption kEigene[] = {{kBenutzerordner, false}};

// Writes to a console in UTF-16, whatever its code page; to a pipe or file
// the UTF-8 bytes, as the Linux program writes them.
bool schreiben(HANDLE ziel, const std::string& text) {
  if (ziel == nullptr || ziel == INVALID_HANDLE_VALUE || GetFileType(ziel) == FILE_TYPE_UNKNOWN) {
    return false;
  }
  DWORD geschrieben = 0;
  DWORD art = 0;
  if (GetConsoleMode(ziel, &art)) {
    const std::wstring breiter = breit(text);
    return WriteConsoleW(ziel, breiter.data(), static_cast<DWORD>(breiter.size()), &geschrieben,
                         nullptr) != 0;
  }
  return WriteFile(ziel, text.data(), static_cast<DWORD>(text.size()), &geschrieben, nullptr) != 0;
}

// The arguments, the program's name first.
std::vector<std::string> befehlszeile() {
  int anzahl = 0;
  LPWSTR* worte = CommandLineToArgvW(GetCommandLineW(), &anzahl);
  std::vector<std::string> argumente;
  for (int i = 0; worte != nullptr && i < anzahl; ++i) argumente.push_back(schmal(worte[i]));
  LocalFree(worte);
  return argumente;
}

}  // namespace

void antworten(const Bescheid& bescheid) {
  const DWORD strom = bescheid.fehlerausgabe ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE;
  if (schreiben(GetStdHandle(strom), bescheid.text)) return;
  if (AttachConsole(ATTACH_PARENT_PROCESS)) {
    const HANDLE konsole = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE,
                                       nullptr, OPEN_EXISTING, 0, nullptr);
    const bool geschrieben = schreiben(konsole, bescheid.text);
    if (konsole != INVALID_HANDLE_VALUE) CloseHandle(konsole);
    FreeConsole();
    if (geschrieben) return;
  }
  MessageBoxW(nullptr, breit(bescheid.text).c_str(), L"vfo",
              MB_OK | (bescheid.code == 0 ? MB_ICONINFORMATION : MB_ICONERROR));
}

std::optional<int> kommandozeileAuswerten(Aufruf& aufruf) {
  std::optional<Bescheid> bescheid = aufrufAuswerten(befehlszeile(), aufruf, Aufrufart{kEigene, true});
  spracheSetzen(aufruf.sprache);
  if (aufruf.portsZeigen) {
    bescheid = Bescheid{};
    for (const GeraetEintrag& g : geraeteErkennen()) bescheid->text += eintragText(g) + '\n';
  }
  if (!bescheid) return std::nullopt;
  antworten(*bescheid);
  return bescheid->code;
}
