// SPDX-License-Identifier: GPL-3.0-or-later
#include "serial/sendeleitung.h"

// Windows keeps the synchronous writes: the port is opened once and never
// lost and found again.
struct Sendeleitung::Innen {
  Innen(PortHandleTyp& h, PortDcbTyp& d, std::uint32_t& g) : handle(h), dcb(d), geschrieben(g) {}
  PortHandleTyp& handle;
  PortDcbTyp& dcb;
  std::uint32_t& geschrieben;
  Zustand zustand;
};

Sendeleitung::Sendeleitung(PortHandleTyp& handle, PortDcbTyp& dcb, std::uint32_t& geschrieben)
    : innen_(std::make_unique<Innen>(handle, dcb, geschrieben)) {}

Sendeleitung::~Sendeleitung() = default;

void Sendeleitung::einrichten(int portIndex, std::int32_t baudrate) {
  Innen& i = *innen_;
  i.zustand.portIndex = portIndex;
  i.zustand.pfad = geraetePfad(portIndex);
  i.zustand.grund = portEinrichten(portIndex, baudrate, i.handle, i.dcb);
}

void Sendeleitung::schreiben(const std::uint8_t* daten, std::size_t anzahl) {
  // Tuning messages come in pieces of four bytes and one, so the count fits.
  // The result is ignored: the next tuning message carries the whole word again.
  portSchreiben(innen_->handle, daten, static_cast<std::uint32_t>(anzahl), innen_->geschrieben);
}

Sendeleitung::Zustand Sendeleitung::zustand() const { return innen_->zustand; }

void Sendeleitung::beiAenderung(std::function<void()>) {}
