// SPDX-License-Identifier: GPL-3.0-or-later
#include "serial/sendeleitung.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>

#include "serial/kanal.h"

// The sender's logic, the same on every platform: the port's writes and the
// thread's wait are the platform's (Kanal).

namespace {

using Uhr = std::chrono::steady_clock;

// How often a lost port is tried again while it is away.
constexpr auto kWiederversuch = std::chrono::milliseconds(250);

}  // namespace

struct Sendeleitung::Innen {
  // Everything below is guarded by m; the thread never holds it while it
  // waits.
  Kanal kanal;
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
  std::thread faden;

  std::mutex rueckrufM;
  std::function<void()> rueckruf;

  bool laufendOffen() const { return laufendAb < kNachrichtLaenge; }

  void schliessen(PortGrund grund) {
    kanal.schliessen();
    zustand.grund = grund;
    verloren = true;
    // A message cut off by the loss goes again whole with the port back.
    laufendAb = kNachrichtLaenge;
    wartet = letzteDa;
  }

  // Puts the rest of the running message on the port in one write: the
  // word and its 'P' leave together, with no gap a second write (a second
  // USB transfer) would leave between them. False when the port takes no
  // more now or was lost.
  bool abschicken() {
    if (!laufendOffen()) return true;
    bool weg = false;
    laufendAb += kanal.schreiben(laufend.data() + laufendAb, kNachrichtLaenge - laufendAb, weg);
    if (laufendOffen() && weg) schliessen(PortGrund::antwortetNicht);
    return !laufendOffen();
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
    if (!kanal.offen()) {
      wartet = verloren;
      return;
    }
    if (!laufendOffen() && !wartet && Uhr::now() >= frei) {
      starten();
      // Not all taken, or lost: the thread takes over.
      if (laufendOffen() || !kanal.offen()) kanal.wecken();
      return;
    }
    if (!wartet) {
      wartet = true;
      kanal.wecken();
    }
  }

  // What the thread does after each wait; weg: the wait found the port gone.
  void weiter(bool weg) {
    if (kanal.offen()) {
      if (weg) {
        schliessen(PortGrund::antwortetNicht);
        return;
      }
      if (laufendOffen() && !abschicken()) return;
      if (wartet && Uhr::now() >= frei) starten();
      return;
    }
    if (!verloren) return;
    if (!kanal.wiederOeffnen(zustand.pfad, baudrate)) return;
    zustand.grund = PortGrund::offen;
    verloren = false;
    frei = Uhr::now();
    if (letzteDa) starten();
  }

  void lauf() {
    std::unique_lock<std::mutex> sperre(m);
    while (!ende) {
      bool schreibbar = false;
      std::optional<Uhr::duration> frist;
      if (kanal.offen()) {
        const Uhr::time_point jetzt = Uhr::now();
        if (laufendOffen() || (wartet && jetzt >= frei)) {
          schreibbar = true;
        } else if (wartet) {
          frist = frei - jetzt;
        }
      } else if (verloren) {
        frist = kWiederversuch;
      }
      const bool weg = kanal.warten(sperre, schreibbar, frist);
      if (ende) break;
      weiter(weg);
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
    kanal.wecken();
    faden.join();
    ende = false;
  }
};

Sendeleitung::Sendeleitung() : innen_(std::make_unique<Innen>()) {}

// The port stays open, as it always did: the process end releases it.
Sendeleitung::~Sendeleitung() { innen_->anhalten(); }

void Sendeleitung::einrichten(int portIndex, std::int32_t baudrate) {
  Innen& i = *innen_;
  i.anhalten();
  std::lock_guard<std::mutex> sperre(i.m);
  i.zustand.portIndex = portIndex;
  i.zustand.pfad = geraetePfad(portIndex);
  i.zustand.grund = i.kanal.einrichten(portIndex, baudrate);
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
  if (!i.kanal.offen()) {
    // A device the user put behind the port may come later, as an adapter
    // plugged in after start: it is awaited like one that went away.
    if (!geraetZugeordnet(portIndex) || i.zustand.grund != PortGrund::keinGeraet) return;
    i.zustand.grund = PortGrund::erwartet;
    i.gemeldet = i.zustand.grund;
    i.verloren = true;
  }
  i.kanal.bereit();
}

// The thread starts with the first message, after its writes: at start-up
// the first message then does not wait for a thread to be made.
void Sendeleitung::senden(const Nachricht& nachricht) {
  Innen& i = *innen_;
  std::lock_guard<std::mutex> sperre(i.m);
  i.fertig(nachricht);
  if (!i.faden.joinable() && (i.kanal.offen() || i.verloren) && i.kanal.bereit()) {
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
