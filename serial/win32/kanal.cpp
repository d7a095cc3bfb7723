// SPDX-License-Identifier: GPL-3.0-or-later
#include "serial/kanal.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "serial/sendeleitung.h"

// On Windows the port is opened for overlapped I/O: WriteFile hands the bytes
// to the driver and returns at once, and the thread waits for the write's
// event (and a wake-up event of its own) in WaitForMultipleObjects. A
// synchronous handle with write time-outs would either hold the caller for
// the time-out or cut a message in the middle; overlapped writes do neither,
// on Windows as under Wine, which queues them on the port's file descriptor.
// Windows has nothing like a hang-up to wait for while the port is idle: the
// thread asks the port (ClearCommError) after every wait and at least four
// times a second, and a port that no longer answers counts as gone, as does
// a failed write.

namespace {

// How often an open, idle port is asked whether it still answers.
constexpr auto kPruefTakt = std::chrono::milliseconds(250);

}  // namespace

struct Kanal::Innen {
  PortHandleTyp handle = kKeinPort;
  PortDcbTyp dcb{};
  HANDLE weck = nullptr;       // ends the thread's wait (auto-reset)
  HANDLE geschrieben = nullptr;  // the write's event (manual-reset)
  OVERLAPPED ol{};
  bool unterwegs = false;      // a write the driver has not finished
  std::array<std::uint8_t, kNachrichtLaenge> puffer{};  // its bytes, kept until it ends

  // Ends a write in flight before its port or its buffer goes.
  void abbrechen() {
    if (!unterwegs) return;
    CancelIoEx(handle, &ol);
    DWORD n = 0;
    GetOverlappedResult(handle, &ol, &n, TRUE);
    unterwegs = false;
  }
};

Kanal::Kanal() : innen_(std::make_unique<Innen>()) {}

Kanal::~Kanal() {
  innen_->abbrechen();
  for (HANDLE h : {innen_->weck, innen_->geschrieben}) {
    if (h != nullptr) CloseHandle(h);
  }
}

bool Kanal::bereit() {
  Innen& i = *innen_;
  if (i.weck == nullptr) i.weck = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  if (i.geschrieben == nullptr) i.geschrieben = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  return i.weck != nullptr && i.geschrieben != nullptr;
}

bool Kanal::offen() const { return portOffen(innen_->handle); }

PortHandleTyp& Kanal::handle() { return innen_->handle; }
PortDcbTyp& Kanal::dcb() { return innen_->dcb; }

void Kanal::schliessen() {
  Innen& i = *innen_;
  if (!portOffen(i.handle)) return;
  i.abbrechen();
  CloseHandle(i.handle);
  i.handle = kPortFehler;
}

std::size_t Kanal::schreiben(const std::uint8_t* daten, std::size_t anzahl, bool& weg) {
  Innen& i = *innen_;
  weg = false;
  if (!portOffen(i.handle)) return 0;
  DWORD n = 0;
  if (i.unterwegs) {
    // The same bytes again: taken once the write in flight has ended.
    if (WaitForSingleObject(i.geschrieben, 0) != WAIT_OBJECT_0) return 0;
    i.unterwegs = false;
    weg = !GetOverlappedResult(i.handle, &i.ol, &n, FALSE);
    return std::min<std::size_t>(n, anzahl);
  }
  if (!bereit()) return 0;
  anzahl = std::min(anzahl, i.puffer.size());
  std::memcpy(i.puffer.data(), daten, anzahl);
  i.ol = OVERLAPPED{};
  // WriteFile resets the event itself.
  i.ol.hEvent = i.geschrieben;
  if (WriteFile(i.handle, i.puffer.data(), static_cast<DWORD>(anzahl), nullptr, &i.ol)) {
    weg = !GetOverlappedResult(i.handle, &i.ol, &n, FALSE);
    return n;
  }
  if (GetLastError() == ERROR_IO_PENDING) {
    i.unterwegs = true;
    return 0;
  }
  weg = true;
  return 0;
}

bool Kanal::warten(std::unique_lock<std::mutex>& sperre, bool schreibbar,
                   std::optional<Dauer> frist) {
  Innen& i = *innen_;
  const std::array<HANDLE, 2> objekte{i.weck, i.geschrieben};
  DWORD anzahl = 1;
  if (portOffen(i.handle)) {
    if (schreibbar && i.unterwegs) {
      anzahl = 2;
    } else if (schreibbar) {
      frist = Dauer::zero();
    } else {
      frist = std::min<Dauer>(frist.value_or(kPruefTakt), kPruefTakt);
    }
  }
  DWORD ms = INFINITE;
  if (frist) {
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(*frist).count();
    ms = static_cast<DWORD>(std::max<long long>(0, (us + 999) / 1000));
  }
  sperre.unlock();
  WaitForMultipleObjects(anzahl, objekte.data(), FALSE, ms);
  sperre.lock();
  if (!portOffen(i.handle) || i.unterwegs) return false;
  DWORD fehler = 0;
  COMSTAT stand{};
  return !ClearCommError(i.handle, &fehler, &stand);
}

void Kanal::wecken() {
  if (innen_->weck != nullptr) SetEvent(innen_->weck);
}
