// SPDX-License-Identifier: GPL-3.0-or-later
#include "steuerport/verbindung.h"

#include <array>
#include <optional>

#include "steuerport/netz.h"

Verbindung::Verbindung(Socket socket, char ende, std::unique_ptr<Gespraech> gespraech)
    : socket_(socket), ende_(ende), gespraech_(std::move(gespraech)) {}

Verbindung::~Verbindung() { netzSchliessen(socket_); }

void Verbindung::lesen() {
  if (!liest_ || zu_) return;
  std::array<char, kLesenMax> puffer;
  const std::ptrdiff_t n = netzLesen(socket_, puffer.data(), puffer.size());
  if (n < 0) return;
  // The client hung up (or the connection broke): what it sent before is
  // done, and answers still waiting go out if they can.
  if (n == 0) return ausklingen();
  rest_.append(puffer.data(), static_cast<std::size_t>(n));
  std::string antworten;
  std::size_t anfang = 0;
  for (std::size_t ende;
       !gespraech_->beendet() && (ende = rest_.find(ende_, anfang)) != std::string::npos;
       anfang = ende + 1) {
    if (ende - anfang > kZeileMax) break;
    antworten += gespraech_->antwort(std::string_view(rest_).substr(anfang, ende - anfang));
  }
  rest_.erase(0, anfang);
  // The answers of one read leave in one send: under Wine every send is a
  // round trip to the wineserver.
  if (!schreiben(antworten)) {
    zu_ = true;
    return;
  }
  // The client said goodbye: it gets what is still owed, then the end.
  if (gespraech_->beendet()) return ausklingen();
  if (rest_.size() > kZeileMax) zu_ = true;
}

bool Verbindung::abgeben(std::string_view& text) {
  while (!text.empty()) {
    const std::optional<std::size_t> n = netzSenden(socket_, text);
    if (!n) return false;
    if (*n == 0) return true;
    text.remove_prefix(*n);
  }
  return true;
}

bool Verbindung::schreiben(std::string_view antwort) {
  if (ausstehend_.empty()) {
    if (!abgeben(antwort)) return false;
    if (antwort.empty()) return true;
  }
  ausstehend_.append(antwort);
  return ausstehend_.size() <= kUngelesenMax;
}

void Verbindung::weiterSchreiben() {
  if (ausstehend_.empty() || zu_) return;
  std::string_view rest(ausstehend_);
  if (!abgeben(rest)) {
    zu_ = true;
    return;
  }
  ausstehend_.erase(0, ausstehend_.size() - rest.size());
  // A client that hung up or said goodbye has had everything.
  if (ausstehend_.empty() && !liest_) zu_ = true;
}

void Verbindung::ausklingen() {
  liest_ = false;
  if (ausstehend_.empty()) zu_ = true;
}
