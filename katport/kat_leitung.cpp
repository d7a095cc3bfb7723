// SPDX-License-Identifier: GPL-3.0-or-later
#include "katport/kat_leitung.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "serial/posix/posix_port.h"

// What the thread, the window's thread and the calls it was handed share:
// a call that runs after the line has gone finds lebt false and does nothing.
struct KatLeitung::Innen {
  std::string pfad;
  std::int32_t baudrate;
  Protokoll protokoll;
  ImFenster imFenster;
  std::function<void()> geaendert;

  std::atomic<bool> lebt{true};
  std::array<int, 2> weck{-1, -1};  // wakes the thread's poll
  std::thread faden;

  mutable std::mutex sperre;  // fd, grund, ausstehend
  int fd = -1;
  PortGrund grund = PortGrund::erwartet;
  std::string ausstehend;  // answers the device has not taken yet

  // The window's thread only.
  std::unique_ptr<Gespraech> gespraech;

  void wecken() const {
    const char c = 0;
    [[maybe_unused]] const ssize_t n = ::write(weck[1], &c, 1);
  }

  // In the window's thread: runs the commands and writes their answers, what
  // the device does not take now left to the thread.
  void beantworten(const std::vector<std::string>& befehle) {
    if (!gespraech) gespraech = protokoll.gespraech();
    std::string antworten;
    for (const std::string& befehl : befehle) antworten += gespraech->antwort(befehl);
    if (antworten.empty()) return;
    const std::lock_guard<std::mutex> lock(sperre);
    if (fd < 0) return;
    std::string_view rest(antworten);
    if (ausstehend.empty()) {
      const ssize_t n = ::write(fd, rest.data(), rest.size());
      if (n > 0) rest.remove_prefix(static_cast<std::size_t>(n));
    }
    if (rest.empty()) return;
    // A device that takes nothing loses what it did not read, not the program its memory.
    if (ausstehend.size() + rest.size() > kUngelesenMax) return;
    ausstehend.append(rest);
    wecken();
  }

  void melden() {
    imFenster([this, selbst = this->selbst.lock()] {
      if (selbst && lebt && geaendert) geaendert();
    });
  }

  std::weak_ptr<Innen> selbst;
  void laufen();
  bool oeffnen();
  void weg();
};

bool KatLeitung::Innen::oeffnen() {
  PortGrund g = PortGrund::keinGeraet;
  const int neu = geraetOeffnen(pfad, g);
  if (neu < 0) {
    // A device not there (yet) is awaited; any other reason is shown as it is.
    const PortGrund jetzt = g == PortGrund::keinGeraet ? PortGrund::erwartet : g;
    bool anders;
    {
      const std::lock_guard<std::mutex> lock(sperre);
      anders = grund != jetzt;
      grund = jetzt;
    }
    if (anders) melden();
    return false;
  }
  termios dcb{};
  leitungEinrichten(neu, baudrate, dcb);
  {
    const std::lock_guard<std::mutex> lock(sperre);
    fd = neu;
    grund = PortGrund::offen;
    ausstehend.clear();
  }
  // A new open is a new client: its state begins anew.
  imFenster([selbst = selbst.lock()] {
    if (selbst && selbst->lebt) selbst->gespraech.reset();
  });
  melden();
  return true;
}

void KatLeitung::Innen::weg() {
  {
    const std::lock_guard<std::mutex> lock(sperre);
    ::close(fd);
    fd = -1;
    grund = PortGrund::erwartet;
    ausstehend.clear();
  }
  melden();
}

void KatLeitung::Innen::laufen() {
  std::string rest;
  bool verwerfen = false;  // the command under way is over the bound
  while (lebt) {
    if (fd < 0 && !oeffnen()) {
      // Looked for again four times a second, as the generator's port is.
      pollfd p{weck[0], POLLIN, 0};
      if (::poll(&p, 1, 250) > 0) {
        char c[64];
        [[maybe_unused]] const ssize_t n = ::read(weck[0], c, sizeof c);
      }
      rest.clear();
      continue;
    }
    std::array<pollfd, 2> p{};
    {
      const std::lock_guard<std::mutex> lock(sperre);
      p[0] = {fd, static_cast<short>(POLLIN | (ausstehend.empty() ? 0 : POLLOUT)), 0};
    }
    p[1] = {weck[0], POLLIN, 0};
    if (::poll(p.data(), p.size(), -1) < 0) continue;
    if (p[1].revents != 0) {
      char c[64];
      [[maybe_unused]] const ssize_t n = ::read(weck[0], c, sizeof c);
    }
    if ((p[0].revents & POLLOUT) != 0) {
      const std::lock_guard<std::mutex> lock(sperre);
      const ssize_t n = ::write(fd, ausstehend.data(), ausstehend.size());
      if (n > 0) ausstehend.erase(0, static_cast<std::size_t>(n));
    }
    if ((p[0].revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
    std::array<char, 1024> puffer;
    const ssize_t n = ::read(fd, puffer.data(), puffer.size());
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
    if (n <= 0) {
      // Hung up or pulled out: awaited again.
      weg();
      continue;
    }
    rest.append(puffer.data(), static_cast<std::size_t>(n));
    std::vector<std::string> befehle;
    std::size_t anfang = 0;
    for (std::size_t ende; (ende = rest.find(protokoll.ende, anfang)) != std::string::npos;
         anfang = ende + 1) {
      if (!verwerfen && ende - anfang <= kBefehlMax) befehle.emplace_back(rest, anfang, ende - anfang);
      verwerfen = false;
    }
    rest.erase(0, anfang);
    if (rest.size() > kBefehlMax) {
      rest.clear();
      verwerfen = true;
    }
    if (befehle.empty()) continue;
    imFenster([selbst = selbst.lock(), befehle = std::move(befehle)] {
      if (selbst && selbst->lebt) selbst->beantworten(befehle);
    });
  }
}

KatLeitung::KatLeitung(std::string pfad, std::int32_t baudrate, Protokoll protokoll,
                       ImFenster imFenster, std::function<void()> geaendert)
    : pfad_(pfad), baudrate_(baudrate), innen_(std::make_shared<Innen>()) {
  Innen& i = *innen_;
  i.pfad = std::move(pfad);
  i.baudrate = baudrate;
  i.protokoll = std::move(protokoll);
  i.imFenster = std::move(imFenster);
  i.geaendert = std::move(geaendert);
  i.selbst = innen_;
  if (::pipe2(i.weck.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
    i.grund = PortGrund::anderer;
    return;
  }
  i.faden = std::thread([&i] { i.laufen(); });
}

KatLeitung::~KatLeitung() {
  innen_->lebt = false;
  if (innen_->faden.joinable()) {
    innen_->wecken();
    innen_->faden.join();
  }
  if (innen_->fd >= 0) ::close(innen_->fd);
  for (const int f : innen_->weck) {
    if (f >= 0) ::close(f);
  }
}

PortGrund KatLeitung::grund() const {
  const std::lock_guard<std::mutex> lock(innen_->sperre);
  return innen_->grund;
}
