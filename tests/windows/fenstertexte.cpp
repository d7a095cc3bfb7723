// SPDX-License-Identifier: GPL-3.0-or-later
// fenstertexte TITLE: the texts of the visible controls of the top-level
// window whose title is TITLE, one a line in UTF-8 on standard output; exit code 1 when
// there is no such window. For the tests of vfo.exe under Wine, which cannot
// read a control's text from X.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

BOOL CALLBACK zeigen(HWND element, LPARAM) {
  if (!IsWindowVisible(element)) return TRUE;
  wchar_t text[1024] = {};
  DWORD_PTR laenge = 0;
  // Another process's control answers WM_GETTEXT across the process boundary.
  SendMessageTimeoutW(element, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text),
                      SMTO_ABORTIFHUNG, 5000, &laenge);
  const int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), n, nullptr, nullptr);
  std::printf("%s\n", utf8.c_str());
  return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) return 2;
  _setmode(_fileno(stdout), _O_BINARY);  // lines end in \n, as the texts do
  const HWND fenster = FindWindowW(nullptr, argv[1]);
  if (fenster == nullptr) return 1;
  EnumChildWindows(fenster, zeigen, 0);
  return 0;
}
