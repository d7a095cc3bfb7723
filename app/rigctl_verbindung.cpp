// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/rigctl_verbindung.h"

#include <QTcpSocket>
#include <string_view>

RigctlVerbindung::RigctlVerbindung(QTcpSocket* socket, Funkgeraet& geraet,
                                   RigctlBetriebsart& betriebsart, QObject* parent)
    : QObject(parent), socket_(socket), geraet_(geraet), betriebsart_(betriebsart) {
  socket_->setParent(this);
  // Qt keeps no more than this of what the client sends before it is read.
  socket_->setReadBufferSize(4 * kZeileMax);
  // Answers are short; Nagle would hold one back until the client's delayed
  // acknowledgement of the one before.
  socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
  connect(socket_, &QTcpSocket::readyRead, this, &RigctlVerbindung::lesen);
  connect(socket_, &QTcpSocket::disconnected, this, &QObject::deleteLater);
  lesen();  // what came with the connection
}

void RigctlVerbindung::lesen() {
  while (!sitzung_.beenden && socket_->bytesAvailable() > 0) {
    rest_ += socket_->read(4 * kZeileMax);
    qsizetype anfang = 0;
    for (qsizetype ende; !sitzung_.beenden && (ende = rest_.indexOf('\n', anfang)) >= 0;
         anfang = ende + 1) {
      if (ende - anfang > kZeileMax) break;
      const std::string antwort =
          rigctlAntwort(std::string_view(rest_.constData() + anfang, static_cast<std::size_t>(ende - anfang)),
                        sitzung_, betriebsart_, geraet_);
      socket_->write(antwort.data(), static_cast<qint64>(antwort.size()));
    }
    rest_.remove(0, anfang);
    // Out now, not after the window has repainted what the commands changed.
    socket_->flush();
    if (sitzung_.beenden) {
      socket_->disconnectFromHost();
      return;
    }
    if (rest_.size() > kZeileMax || socket_->bytesToWrite() > kUngelesenMax) {
      socket_->abort();
      deleteLater();
      return;
    }
  }
}
