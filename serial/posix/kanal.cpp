// SPDX-License-Identifier: GPL-3.0-or-later
#include "serial/kanal.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>

// On POSIX the port is opened not blocking, so a write takes what fits and
// never waits; the thread waits in ppoll for room on the port, for a hang-up
// and for a pipe that the caller writes to wake it.

namespace {

// Errors after which the port is as good as unplugged.
bool weg(int fehler) { return fehler != EAGAIN && fehler != EWOULDBLOCK && fehler != EINTR; }

}  // namespace

struct Kanal::Innen {
  PortHandleTyp handle = kKeinPort;
  PortDcbTyp dcb{};
  std::array<int, 2> weck{-1, -1};  // a pipe that ends the thread's wait
};

Kanal::Kanal() : innen_(std::make_unique<Innen>()) {}

Kanal::~Kanal() {
  for (int fd : innen_->weck) {
    if (fd >= 0) ::close(fd);
  }
}

bool Kanal::bereit() {
  return innen_->weck[0] >= 0 || ::pipe2(innen_->weck.data(), O_NONBLOCK | O_CLOEXEC) == 0;
}

bool Kanal::offen() const { return portOffen(innen_->handle); }

PortHandleTyp& Kanal::handle() { return innen_->handle; }
PortDcbTyp& Kanal::dcb() { return innen_->dcb; }

void Kanal::schliessen() {
  if (portOffen(innen_->handle)) ::close(innen_->handle);
  if (innen_->handle != kKeinPort) innen_->handle = kPortFehler;
}

std::size_t Kanal::schreiben(const std::uint8_t* daten, std::size_t anzahl, bool& verloren) {
  std::uint32_t geschrieben = 0;
  errno = 0;
  portSchreiben(innen_->handle, daten, static_cast<std::uint32_t>(anzahl), geschrieben);
  verloren = geschrieben < anzahl && errno != 0 && weg(errno);
  return geschrieben;
}

bool Kanal::warten(std::unique_lock<std::mutex>& sperre, bool schreibbar,
                   std::optional<Dauer> frist) {
  Innen& i = *innen_;
  // With events 0 the wait still ends when the device hangs up.
  std::array<pollfd, 2> p{pollfd{i.weck[0], POLLIN, 0},
                          pollfd{i.handle, static_cast<short>(schreibbar ? POLLOUT : 0), 0}};
  const nfds_t anzahl = portOffen(i.handle) ? 2 : 1;
  sperre.unlock();
  timespec ts{};
  if (frist) {
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(*frist).count();
    ts.tv_sec = static_cast<time_t>(ns / 1000000000);
    ts.tv_nsec = static_cast<long>(ns % 1000000000);
  }
  ::ppoll(p.data(), anzahl, frist ? &ts : nullptr, nullptr);
  char puffer[64];
  while (::read(i.weck[0], puffer, sizeof puffer) > 0) {
  }
  sperre.lock();
  return anzahl == 2 && (p[1].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

void Kanal::wecken() {
  const char x = 0;
  // A full pipe already wakes the thread.
  [[maybe_unused]] const ssize_t n = ::write(innen_->weck[1], &x, 1);
}
