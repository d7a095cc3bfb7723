// SPDX-License-Identifier: GPL-3.0-or-later
#include "serial/sendeleitung.h"

// Windows keeps the synchronous writes: the port is opened once and never
// lost and found again.
struct Sendeleitung::Innen {
  PortHandleTyp handle = kKeinPort;
  PortDcbTyp dcb{};
  std::uint32_t geschrieben = 0;
  Zustand zustand;
};

Sendeleitung::Sendeleitung() : innen_(std::make_unique<Innen>()) {}

Sendeleitung::~Sendeleitung() = default;

void Sendeleitung::einrichten(int portIndex, std::int32_t baudrate) {
  Innen& i = *innen_;
  i.zustand.portIndex = portIndex;
  i.zustand.pfad = geraetePfad(portIndex);
  i.zustand.grund = portEinrichten(portIndex, baudrate, i.handle, i.dcb);
}

void Sendeleitung::senden(const Nachricht& nachricht) {
  // The results are ignored: the next tuning message carries the whole word
  // again.
  portSchreiben(innen_->handle, nachricht.data(), 4, innen_->geschrieben);
  portSchreiben(innen_->handle, nachricht.data() + 4, 1, innen_->geschrieben);
}

Sendeleitung::Zustand Sendeleitung::zustand() const { return innen_->zustand; }

void Sendeleitung::beiAenderung(std::function<void()>) {}
