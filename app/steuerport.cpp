// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/steuerport.h"

#include <QCoreApplication>
#include <cstdio>

#include "app/rigctl_server.h"

QString zielText(const Lauschadresse& ziel) {
  const QString muster = ziel.adresse.protocol() == QAbstractSocket::IPv6Protocol
                             ? QStringLiteral("[%1]:%2")
                             : QStringLiteral("%1:%2");
  return muster.arg(ziel.adresse.toString()).arg(ziel.port);
}

Steuerport::Steuerport(Funkgeraet& geraet, QObject* parent) : QObject(parent), geraet_(geraet) {}

Steuerport::~Steuerport() = default;

bool Steuerport::starten(const std::optional<Lauschadresse>& ziel, const QString& ungueltig) {
  // The old one goes first: the new address may be the same port.
  server_.reset();
  an_ = true;
  ziel_ = ziel;
  zielText_ = ziel ? zielText(*ziel) : ungueltig;
  fehler_.clear();
  if (!ziel) {
    fehler_ = QCoreApplication::translate("Steuerport", "keine gültige Adresse");
  } else {
    server_ = std::make_unique<RigctlServer>(geraet_);
    if (server_->lauschen(ziel->adresse, ziel->port, fehler_)) {
      connect(server_.get(), &RigctlServer::verbindungenGeaendert, this, &Steuerport::geaendert);
    } else {
      server_.reset();
    }
  }
  if (!server_) {
    std::fputs(
        qPrintable(QCoreApplication::translate(
                       "Steuerport", "vfo: rigctld-Port %1 nicht verfügbar (%2); weiter ohne ihn")
                       .arg(zielText_, fehler_) +
                   u'\n'),
        stderr);
  }
  emit geaendert();
  return server_ != nullptr;
}

void Steuerport::anhalten() {
  server_.reset();
  an_ = false;
  fehler_.clear();
  emit geaendert();
}

QString Steuerport::zustand() const {
  if (!an_) return QCoreApplication::translate("Steuerport", "Aus: nichts lauscht.");
  if (!server_) {
    return QCoreApplication::translate("Steuerport", "Kann nicht auf %1 lauschen: %2.")
        .arg(zielText_, fehler_);
  }
  return QCoreApplication::translate("Steuerport", "Lauscht auf %1; verbundene Programme: %2.")
      .arg(zielText_)
      .arg(server_->verbindungen());
}
