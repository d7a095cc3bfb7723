// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>

#include "rigctl/rigctl_protokoll.h"

class QTcpSocket;

// One client of the control port: splits what it sends into lines, answers
// each complete line and writes the answer back. A line without its line end
// is never run; a line longer than kZeileMax, or answers the client does not
// read, close this connection and no other.
class RigctlVerbindung : public QObject {
  Q_OBJECT

 public:
  static constexpr qsizetype kZeileMax = 4096;
  static constexpr qsizetype kUngelesenMax = 1 << 20;

  RigctlVerbindung(QTcpSocket* socket, Funkgeraet& geraet, RigctlBetriebsart& betriebsart,
                   QObject* parent);

 private:
  void lesen();

  QTcpSocket* socket_;
  Funkgeraet& geraet_;
  RigctlBetriebsart& betriebsart_;
  RigctlSitzung sitzung_;
  QByteArray rest_;  // the start of a line whose end has not come yet
};
