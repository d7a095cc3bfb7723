// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <unistd.h>

#include <utility>

// An open file descriptor, closed with its owner.
class DateiHandle {
 public:
  DateiHandle() noexcept = default;
  explicit DateiHandle(int fd) noexcept : fd_(fd) {}
  DateiHandle(DateiHandle&& anderer) noexcept
      : fd_(std::exchange(anderer.fd_, -1)) {}
  DateiHandle& operator=(DateiHandle&& anderer) noexcept {
    if (this != &anderer) {
      schliessen();
      fd_ = std::exchange(anderer.fd_, -1);
    }
    return *this;
  }
  DateiHandle(const DateiHandle&) = delete;
  DateiHandle& operator=(const DateiHandle&) = delete;
  ~DateiHandle() { schliessen(); }

  int fd() const noexcept { return fd_; }
  bool offen() const noexcept { return fd_ >= 0; }

  // Errors of close are of no use here: the reader has what it read, and the
  // writer closes its file itself and checks the result.
  void schliessen() noexcept {
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
  }

  // Hands the descriptor over without closing it.
  int freigeben() noexcept { return std::exchange(fd_, -1); }

 private:
  int fd_ = -1;
};
