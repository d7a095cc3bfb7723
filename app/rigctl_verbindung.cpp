// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/rigctl_verbindung.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <optional>

namespace {

// A read or write that found nothing to do now, or was interrupted.
bool spaeter(int fehler) { return fehler == EAGAIN || fehler == EWOULDBLOCK || fehler == EINTR; }

// What of text the socket took now; nullopt when the connection is broken.
std::optional<std::size_t> senden(int socket, std::string_view text) {
  const ssize_t n = ::send(socket, text.data(), text.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
  if (n >= 0) return static_cast<std::size_t>(n);
  if (spaeter(errno)) return 0;
  return std::nullopt;
}

}  // namespace

RigctlVerbindung::RigctlVerbindung(int socket, Funkgeraet& geraet, RigctlBetriebsart& betriebsart,
                                   QObject* parent)
    : QObject(parent),
      socket_(socket),
      lesbar_(socket, QSocketNotifier::Read),
      schreibbar_(socket, QSocketNotifier::Write),
      geraet_(geraet),
      betriebsart_(betriebsart) {
  ::fcntl(socket_, F_SETFL, ::fcntl(socket_, F_GETFL) | O_NONBLOCK);
  // Answers are short; Nagle would hold one back until the client's delayed
  // acknowledgement of the one before.
  const int an = 1;
  ::setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &an, sizeof an);
  schreibbar_.setEnabled(false);
  connect(&lesbar_, &QSocketNotifier::activated, this, &RigctlVerbindung::lesen);
  connect(&schreibbar_, &QSocketNotifier::activated, this, &RigctlVerbindung::weiterSchreiben);
}

RigctlVerbindung::~RigctlVerbindung() {
  lesbar_.setEnabled(false);
  schreibbar_.setEnabled(false);
  ::close(socket_);
}

// One read each time the socket is ready: a client that keeps sending leaves
// the window and the other clients their turn in between.
void RigctlVerbindung::lesen() {
  std::array<char, 4 * kZeileMax> puffer;
  const ssize_t n = ::recv(socket_, puffer.data(), puffer.size(), MSG_DONTWAIT);
  if (n < 0 && spaeter(errno)) return;
  // The client hung up (or the connection broke): what it sent before is
  // done, and answers still waiting go out if they can.
  if (n <= 0) return ausklingen();
  rest_.append(puffer.data(), static_cast<std::size_t>(n));
  std::size_t anfang = 0;
  for (std::size_t ende; !sitzung_.beenden && (ende = rest_.find('\n', anfang)) != std::string::npos;
       anfang = ende + 1) {
    if (ende - anfang > kZeileMax) break;
    const std::string antwort = rigctlAntwort(std::string_view(rest_).substr(anfang, ende - anfang),
                                              sitzung_, betriebsart_, geraet_);
    if (!schreiben(antwort)) return schliessen();
  }
  rest_.erase(0, anfang);
  // The client said goodbye: it gets what is still owed, then the end.
  if (sitzung_.beenden) return ausklingen();
  if (rest_.size() > kZeileMax) schliessen();
}

bool RigctlVerbindung::schreiben(std::string_view antwort) {
  if (ausstehend_.empty()) {
    const std::optional<std::size_t> n = senden(socket_, antwort);
    if (!n) return false;
    antwort.remove_prefix(*n);
    if (antwort.empty()) return true;
    schreibbar_.setEnabled(true);
  }
  ausstehend_.append(antwort);
  return ausstehend_.size() <= kUngelesenMax;
}

void RigctlVerbindung::weiterSchreiben() {
  const std::optional<std::size_t> n = senden(socket_, ausstehend_);
  if (!n) return schliessen();
  ausstehend_.erase(0, *n);
  if (!ausstehend_.empty()) return;
  schreibbar_.setEnabled(false);
  // A client that hung up or said goodbye has had everything.
  if (!lesbar_.isEnabled()) schliessen();
}

void RigctlVerbindung::ausklingen() {
  lesbar_.setEnabled(false);
  if (ausstehend_.empty()) schliessen();
}

void RigctlVerbindung::schliessen() {
  lesbar_.setEnabled(false);
  schreibbar_.setEnabled(false);
  deleteLater();
}
