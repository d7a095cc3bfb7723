// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/rigctl_server.h"

#include <QTcpSocket>

#include "app/rigctl_verbindung.h"

RigctlServer::RigctlServer(Funkgeraet& geraet, QObject* parent)
    : QObject(parent), geraet_(geraet) {
  connect(&server_, &QTcpServer::newConnection, this, &RigctlServer::annehmen);
}

bool RigctlServer::lauschen(const QHostAddress& adresse, quint16 port, QString& fehler) {
  if (server_.listen(adresse, port)) return true;
  fehler = server_.errorString();
  return false;
}

void RigctlServer::annehmen() {
  while (QTcpSocket* socket = server_.nextPendingConnection()) {
    if (verbindungen_ >= kVerbindungenMax) {
      socket->close();
      socket->deleteLater();
      continue;
    }
    ++verbindungen_;
    auto* verbindung = new RigctlVerbindung(socket, geraet_, betriebsart_, this);
    connect(verbindung, &QObject::destroyed, this, [this] {
      --verbindungen_;
      emit verbindungenGeaendert();
    });
    emit verbindungenGeaendert();
  }
}
