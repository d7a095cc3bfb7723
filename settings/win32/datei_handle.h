// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <utility>

// An open file handle, closed with its owner.
class DateiHandle {
 public:
  DateiHandle() noexcept = default;
  explicit DateiHandle(HANDLE handle) noexcept : handle_(handle) {}
  DateiHandle(DateiHandle&& anderer) noexcept
      : handle_(std::exchange(anderer.handle_, INVALID_HANDLE_VALUE)) {}
  DateiHandle& operator=(DateiHandle&& anderer) noexcept {
    if (this != &anderer) {
      schliessen();
      handle_ = std::exchange(anderer.handle_, INVALID_HANDLE_VALUE);
    }
    return *this;
  }
  DateiHandle(const DateiHandle&) = delete;
  DateiHandle& operator=(const DateiHandle&) = delete;
  ~DateiHandle() { schliessen(); }

  HANDLE handle() const noexcept { return handle_; }
  bool offen() const noexcept { return handle_ != INVALID_HANDLE_VALUE; }

  void schliessen() noexcept {
    if (offen()) ::CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE));
  }

  // Hands the handle over without closing it.
  HANDLE freigeben() noexcept { return std::exchange(handle_, INVALID_HANDLE_VALUE); }

 private:
  HANDLE handle_ = INVALID_HANDLE_VALUE;
};
