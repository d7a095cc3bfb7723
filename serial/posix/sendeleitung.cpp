// SPDX-License-Identifier: GPL-3.0-or-later
#include "serial/sendeleitung.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>

#include "serial/posix/posix_port.h"

namespace {

using Uhr = std::chrono::steady_clock;

// How often a lost port is tried again while it is away.
constexpr auto kWiederversuch = std::chrono::milliseconds(250);

// The word bytes go in one write and the command byte in a second: a
// generator that acts on 'P' then finds the word complete when it arrives.
constexpr std::size_t kWortLaenge = 4;

bool offen(int fd) { return fd >= 0; }

// Errors after which the port is as good as unplugged.
bool weg(int fehler) { return fehler != EAGAIN && fehler != EWOULDBLOCK && fehler != EINTR; }

}  // namespace

struct Sendeleitung::Innen {
  // Everything below is guarded by m; the thread never holds it while it
  // waits.
  PortHandleTyp handle = kKeinPort;
  PortDcbTyp dcb{};
  std::uint32_t geschrieben = 0;
  mutable std::mutex m;
  Zustand zustand;
  std::int32_t baudrate = 0;
  Uhr::duration nachrichtDauer{};
  Uhr::time_point frei{};   // when the line has carried what was written
  Nachricht letzte{};       // the newest complete message
  bool letzteDa = false;
  bool wartet = false;      // letzte has not been started
  Nachricht laufend{};      // the message on its way to the port
  std::size_t laufendAb = kNachrichtLaenge;  // its first byte not yet taken
  bool verloren = false;    // the port went away and is tried again
  PortGrund gemeldet = PortGrund::offen;  // as the last report said
  bool ende = false;
  std::array<int, 2> weck{-1, -1};  // a pipe that ends the thread's wait
  std::thread faden;

  std::mutex rueckrufM;
  std::function<void()> rueckruf;

  bool laufendOffen() const { return laufendAb < kNachrichtLaenge; }

  void wecken() const {
    const char x = 0;
    // A full pipe already wakes the thread.
    [[maybe_unused]] const ssize_t n = ::write(weck[1], &x, 1);
  }

  void schliessen(PortGrund grund) {
    ::close(handle);
    handle = kPortFehler;
    zustand.grund = grund;
    verloren = true;
    // A message cut off by the loss goes again whole with the port back.
    laufendAb = kNachrichtLaenge;
    wartet = letzteDa;
  }

  // Puts the rest of the running message on the port, the word bytes and the
  // command byte in separate writes. False when the port takes no more now
  // or was lost.
  bool abschicken() {
    while (laufendOffen()) {
      const std::size_t bis = laufendAb < kWortLaenge ? kWortLaenge : kNachrichtLaenge;
      errno = 0;
      portSchreiben(handle, laufend.data() + laufendAb, static_cast<std::uint32_t>(bis - laufendAb),
                    geschrieben);
      laufendAb += geschrieben;
      if (laufendAb < bis) {
        if (errno != 0 && weg(errno)) schliessen(PortGrund::antwortetNicht);
        return false;
      }
    }
    return true;
  }

  void starten() {
    const Uhr::time_point jetzt = Uhr::now();
    frei = std::max(frei, jetzt) + nachrichtDauer;
    laufend = letzte;
    laufendAb = 0;
    wartet = false;
    abschicken();
  }

  // A message from the caller.
  void fertig(const Nachricht& neu) {
    letzte = neu;
    letzteDa = true;
    if (!offen(handle)) {
      wartet = verloren;
      return;
    }
    if (!laufendOffen() && !wartet && Uhr::now() >= frei) {
      starten();
      // Not all taken, or lost: the thread takes over.
      if (laufendOffen() || !offen(handle)) wecken();
      return;
    }
    if (!wartet) {
      wartet = true;
      wecken();
    }
  }

  // What the thread does after each wait.
  void weiter(short ereignisse) {
    if (offen(handle)) {
      if (ereignisse & (POLLHUP | POLLERR | POLLNVAL)) {
        schliessen(PortGrund::antwortetNicht);
        return;
      }
      if (laufendOffen() && !abschicken()) return;
      if (wartet && Uhr::now() >= frei) starten();
      return;
    }
    if (!verloren) return;
    PortGrund grund;
    const int fd = geraetOeffnen(zustand.pfad, grund);
    if (!offen(fd)) return;
    handle = fd;
    leitungEinrichten(fd, baudrate, dcb);
    zustand.grund = PortGrund::offen;
    verloren = false;
    frei = Uhr::now();
    if (letzteDa) starten();
  }

  void lauf() {
    std::unique_lock<std::mutex> sperre(m);
    while (!ende) {
      std::array<pollfd, 2> p{pollfd{weck[0], POLLIN, 0}, pollfd{handle, 0, 0}};
      nfds_t anzahl = 1;
      std::optional<Uhr::duration> frist;
      if (offen(handle)) {
        // With events 0 the wait still ends when the device hangs up.
        anzahl = 2;
        const Uhr::time_point jetzt = Uhr::now();
        if (laufendOffen() || (wartet && jetzt >= frei)) {
          p[1].events = POLLOUT;
        } else if (wartet) {
          frist = frei - jetzt;
        }
      } else if (verloren) {
        frist = kWiederversuch;
      }
      sperre.unlock();
      timespec ts{};
      if (frist) {
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(*frist).count();
        ts.tv_sec = static_cast<time_t>(ns / 1000000000);
        ts.tv_nsec = static_cast<long>(ns % 1000000000);
      }
      ::ppoll(p.data(), anzahl, frist ? &ts : nullptr, nullptr);
      char puffer[64];
      while (::read(weck[0], puffer, sizeof puffer) > 0) {
      }
      sperre.lock();
      if (ende) break;
      weiter(anzahl == 2 ? p[1].revents : 0);
      // A loss found by the caller's write is reported here too.
      if (zustand.grund != gemeldet) {
        gemeldet = zustand.grund;
        sperre.unlock();
        melden();
        sperre.lock();
      }
    }
  }

  void melden() {
    std::lock_guard<std::mutex> sperre(rueckrufM);
    if (rueckruf) rueckruf();
  }

  void anhalten() {
    if (!faden.joinable()) return;
    {
      std::lock_guard<std::mutex> sperre(m);
      ende = true;
    }
    wecken();
    faden.join();
    ende = false;
  }
};

Sendeleitung::Sendeleitung() : innen_(std::make_unique<Innen>()) {}

// The port stays open, as it always did: the process end releases it.
Sendeleitung::~Sendeleitung() {
  innen_->anhalten();
  for (int fd : innen_->weck) {
    if (fd >= 0) ::close(fd);
  }
}

void Sendeleitung::einrichten(int portIndex, std::int32_t baudrate) {
  Innen& i = *innen_;
  i.anhalten();
  std::lock_guard<std::mutex> sperre(i.m);
  if (offen(i.handle)) {
    ::close(i.handle);
    i.handle = kPortFehler;
  }
  i.zustand.portIndex = portIndex;
  i.zustand.pfad = geraetePfad(portIndex);
  i.zustand.grund = portEinrichten(portIndex, baudrate, i.handle, i.dcb);
  i.baudrate = baudrate;
  i.nachrichtDauer = std::chrono::duration_cast<Uhr::duration>(
      std::chrono::duration<double>(static_cast<double>(kBitsJeNachricht) / baudrate));
  i.frei = Uhr::time_point{};
  i.laufendAb = kNachrichtLaenge;
  // What was written before the port was open went nowhere and stays so.
  i.letzteDa = false;
  i.wartet = false;
  i.verloren = false;
  i.gemeldet = i.zustand.grund;
  if (!offen(i.handle)) {
    // A device the user put behind the port may come later, as an adapter
    // plugged in after start: it is awaited like one that went away.
    const bool zugeordnet = portIndex >= 0 && portIndex < kAnzahlPorts &&
                            geraeteZugeordnet[static_cast<std::size_t>(portIndex)];
    if (!zugeordnet || i.zustand.grund != PortGrund::keinGeraet) return;
    i.zustand.grund = PortGrund::erwartet;
    i.gemeldet = i.zustand.grund;
    i.verloren = true;
  }
  if (i.weck[0] < 0 && ::pipe2(i.weck.data(), O_NONBLOCK | O_CLOEXEC) != 0) return;
}

// The thread starts with the first message, after its writes: at start-up
// the first message then does not wait for a thread to be made.
void Sendeleitung::senden(const Nachricht& nachricht) {
  Innen& i = *innen_;
  std::lock_guard<std::mutex> sperre(i.m);
  i.fertig(nachricht);
  if (!i.faden.joinable() && (offen(i.handle) || i.verloren) && i.weck[0] >= 0) {
    i.faden = std::thread([&i] { i.lauf(); });
  }
}

Sendeleitung::Zustand Sendeleitung::zustand() const {
  std::lock_guard<std::mutex> sperre(innen_->m);
  return innen_->zustand;
}

void Sendeleitung::beiAenderung(std::function<void()> rueckruf) {
  std::lock_guard<std::mutex> sperre(innen_->rueckrufM);
  innen_->rueckruf = std::move(rueckruf);
}
