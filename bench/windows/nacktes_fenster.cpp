// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for vfo.exe: a Win32 program that shows an empty window,
// then opens COM2 as vfo.exe does and writes one tuning message, and one
// more for each F3.

#include <windows.h>

namespace {

// Stays invalid until wWinMain opens COM2; key messages are dispatched only by the loop after
// that, on the same thread, so schreiben needs no lock.
HANDLE port = INVALID_HANDLE_VALUE;

void schreiben() {
  static const BYTE kNachricht[5] = {0x42, 0x60, 0xE5, 0x30, 'P'};
  DWORD geschrieben = 0;
  // Without an OVERLAPPED structure, WriteFile needs the count's address, though the count is not
  // read.
  WriteFile(port, kNachricht, 4, &geschrieben, nullptr);
  WriteFile(port, kNachricht + 4, 1, &geschrieben, nullptr);
}

LRESULT CALLBACK prozedur(HWND fenster, UINT nachricht, WPARAM w, LPARAM l) {
  // A held key repeats WM_KEYDOWN, so each repeat writes another message.
  if (nachricht == WM_KEYDOWN && w == VK_F3) {
    schreiben();
    return 0;
  }
  if (nachricht == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(fenster, nachricht, w, l);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instanz, HINSTANCE, PWSTR, int anzeigeart) {
  WNDCLASSW klasse{};
  klasse.lpfnWndProc = prozedur;
  klasse.hInstance = instanz;
  klasse.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  // A system colour used as a class brush must be its index plus one.
  klasse.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  klasse.lpszClassName = L"NacktesFenster";
  RegisterClassW(&klasse);
  const HWND fenster = CreateWindowW(L"NacktesFenster", L"Nacktes Fenster", WS_OVERLAPPEDWINDOW,
                                     0, 0, 800, 600, nullptr, nullptr, instanz, nullptr);
  ShowWindow(fenster, anzeigeart);
  // Paints at once, before the port is opened and the loop runs.
  UpdateWindow(fenster);

  port = CreateFileA("COM2", GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
  DCB dcb{};
  dcb.DCBlength = sizeof dcb;
  // Fills the remaining DCB fields, so that SetCommState keeps the port's other settings.
  GetCommState(port, &dcb);
  dcb.BaudRate = CBR_9600;
  dcb.ByteSize = 8;
  dcb.Parity = NOPARITY;
  dcb.StopBits = ONESTOPBIT;
  SetCommState(port, &dcb);
  schreiben();

  MSG nachricht;
  // Ends on WM_QUIT (0) and on an error (-1).
  while (GetMessageW(&nachricht, nullptr, 0, 0) > 0) {
    TranslateMessage(&nachricht);
    DispatchMessageW(&nachricht);
  }
  return 0;
}
