// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <string>

// The core's texts are UTF-8; the window speaks UTF-16 (the W functions), so
// umlauts show whatever code page the system runs with.

inline std::wstring breit(const std::string& utf8) {
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring text(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(), n);
  return text;
}

inline std::string schmal(const std::wstring& utf16) {
  const int n = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), nullptr,
                                    0, nullptr, nullptr);
  std::string text(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), text.data(), n,
                      nullptr, nullptr);
  return text;
}

// A window's text.
inline std::wstring fensterText(HWND fenster) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(fenster)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(fenster, text.data(), static_cast<int>(text.size()))));
  return text;
}
