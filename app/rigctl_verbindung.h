// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <string>
#include <string_view>

#include "rigctl/rigctl_protokoll.h"

// One client of the control port, on its socket as the server accepted it:
// splits what it sends into lines, answers each complete line and writes the
// answer back. A line without its line end is never run; a line longer than
// kZeileMax, or answers the client does not read, close this connection and
// no other.
//
// It reads and writes the socket itself: a command then costs one read and
// one write of the socket, without the buffers, signals and notifier changes
// that QTcpSocket adds to each (about a quarter of a remote F's round trip
// when it comes after a pause).
class RigctlVerbindung : public QObject {
 public:
  static constexpr std::size_t kZeileMax = 4096;
  static constexpr std::size_t kUngelesenMax = 1 << 20;

  // Takes the connected socket descriptor and closes it when destroyed.
  RigctlVerbindung(int socket, Funkgeraet& geraet, RigctlBetriebsart& betriebsart, QObject* parent);
  ~RigctlVerbindung() override;

 private:
  void lesen();
  void weiterSchreiben();
  // Sends what the client can take now and keeps the rest; false when the
  // connection is to be closed.
  bool schreiben(std::string_view antwort);
  // Reads no more; closes once the answers still owed are out.
  void ausklingen();
  void schliessen();

  int socket_;
  QSocketNotifier lesbar_;
  QSocketNotifier schreibbar_;
  Funkgeraet& geraet_;
  RigctlBetriebsart& betriebsart_;
  RigctlSitzung sitzung_;
  std::string rest_;        // the start of a line whose end has not come yet
  std::string ausstehend_;  // answers the client has not taken yet
};
