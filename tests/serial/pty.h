// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cerrno>
#include <cstdint>
#include <string>
#include <system_error>
#include <vector>

#include "serial/posix/posix_port.h"

// A pseudo-terminal pair standing in for a COM port: the program opens the
// slave by its path, the test reads what arrives at the master.
class Pty {
 public:
  Pty() {
    if (::openpty(&master_, &slave_, nullptr, nullptr, nullptr) != 0) {
      throw std::system_error(errno, std::generic_category(), "openpty");
    }
    char name[128];
    if (::ptsname_r(master_, name, sizeof name) != 0) {
      throw std::system_error(errno, std::generic_category(), "ptsname_r");
    }
    pfad_ = name;
  }
  Pty(const Pty&) = delete;
  Pty& operator=(const Pty&) = delete;
  ~Pty() {
    masterSchliessen();
    ::close(slave_);
  }

  const std::string& pfad() const { return pfad_; }
  int master() const { return master_; }
  // The test's own descriptor of the slave, opened before the program's.
  int slave() const { return slave_; }

  // Hangs the slave up, as when a USB adapter is pulled out.
  void masterSchliessen() {
    if (master_ >= 0) ::close(master_);
    master_ = -1;
  }

  // Reads n bytes from the master. Stops early when nothing more arrives for
  // a few seconds (or pause), so a missing byte fails the test instead of
  // hanging it.
  std::vector<std::uint8_t> lesen(std::size_t n,
                                  std::chrono::milliseconds pause = std::chrono::seconds(5)) const {
    std::vector<std::uint8_t> bytes;
    while (bytes.size() < n) {
      pollfd p{master_, POLLIN, 0};
      if (::poll(&p, 1, static_cast<int>(pause.count())) != 1) break;
      std::uint8_t puffer[4096];
      const std::size_t rest = std::min(n - bytes.size(), sizeof puffer);
      const ssize_t r = ::read(master_, puffer, rest);
      if (r <= 0) break;
      bytes.insert(bytes.end(), puffer, puffer + r);
    }
    return bytes;
  }

  // Fills the pty from the test's own side until it takes no more, as a
  // port nobody reads; returns how many bytes that took.
  std::size_t fuellen() const {
    const int fd = ::open(pfad_.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    std::size_t anzahl = 0;
    const std::array<std::uint8_t, 512> fuellung{};
    for (ssize_t n; (n = ::write(fd, fuellung.data(), fuellung.size())) > 0;) anzahl += static_cast<std::size_t>(n);
    ::close(fd);
    return anzahl;
  }

  // True when the next byte at the master is one the test itself writes to
  // the slave now, i.e. nobody else has written anything before it.
  bool nichtsAngekommen() const {
    const std::uint8_t marke = 0x7E;
    if (::write(slave_, &marke, 1) != 1) return false;
    return lesen(1) == std::vector<std::uint8_t>{marke};
  }

 private:
  int master_ = -1;
  int slave_ = -1;
  std::string pfad_;
};

// COM1..COM4 lead to four pseudo-terminals while this object lives, so no
// test ever touches a real port.
class PtyPorts {
 public:
  PtyPorts() : echtePfade_(geraetePfade) {
    for (std::size_t i = 0; i < ptys_.size(); ++i) geraetePfade[i] = ptys_[i].pfad();
  }
  PtyPorts(const PtyPorts&) = delete;
  PtyPorts& operator=(const PtyPorts&) = delete;
  ~PtyPorts() { geraetePfade = echtePfade_; }

  Pty& operator[](std::size_t i) { return ptys_[i]; }
  auto begin() const { return ptys_.begin(); }
  auto end() const { return ptys_.end(); }

 private:
  std::array<Pty, kAnzahlPorts> ptys_;
  std::array<std::string, kAnzahlPorts> echtePfade_;
};
