// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/rigctl_server.h"

#include <unistd.h>

#include <QCoreApplication>
#include <cstdio>
#include <memory>
#include <utility>

#include "app/rigctl_adresse.h"
#include "app/rigctl_verbindung.h"

namespace {

// The any-address in either family: every network of the machine.
bool ueberall(const QHostAddress& adresse) {
  return adresse == QHostAddress(QHostAddress::AnyIPv4) ||
         adresse == QHostAddress(QHostAddress::AnyIPv6) ||
         adresse == QHostAddress(QHostAddress::Any);
}

Fernsteuerung* lauschen(const Lauschadresse& ziel, Funkgeraet& geraet,
                        std::function<void()> geaendert, QString& fehler) {
  auto server = std::make_unique<RigctlServer>(geraet);
  if (!server->lauschen(QHostAddress(ziel.adresse), ziel.port, fehler)) return nullptr;
  QObject::connect(server.get(), &RigctlServer::verbindungenGeaendert, server.get(),
                   std::move(geaendert));
  return server.release();
}

}  // namespace

const Fernsteuerungsteile kRigctlTeile{&rigctldAdresse, &lauschen};

RigctlServer::RigctlServer(Funkgeraet& geraet, QObject* parent)
    : QTcpServer(parent), geraet_(geraet) {}

bool RigctlServer::lauschen(const QHostAddress& adresse, quint16 port, QString& fehler) {
  if (listen(adresse, port)) {
    // The protocol has no log-in: say so when the whole network can reach it.
    if (ueberall(adresse)) {
      std::fputs(qPrintable(QCoreApplication::translate(
                                "RigctlServer",
                                "vfo: Steuerport %1 auf allen Netzen: jeder, der diesen Rechner "
                                "erreicht, kann den VFO abstimmen (ohne Anmeldung)")
                                .arg(zielText({adresse.toString(), port})) +
                            u'\n'),
                 stderr);
    }
    return true;
  }
  fehler = errorString();
  return false;
}

void RigctlServer::incomingConnection(qintptr socket) {
  const int fd = static_cast<int>(socket);
  if (verbindungen_ >= kVerbindungenMax) {
    ::close(fd);
    return;
  }
  ++verbindungen_;
  auto* verbindung = new RigctlVerbindung(fd, geraet_, betriebsart_, this);
  connect(verbindung, &QObject::destroyed, this, [this] {
    --verbindungen_;
    emit verbindungenGeaendert();
  });
  emit verbindungenGeaendert();
}
