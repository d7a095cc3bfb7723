// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/steuerport.h"

#include <QCoreApplication>
#include <cstdio>

Steuerport::Steuerport(Funkgeraet& geraet, Teilelader laden, QObject* parent)
    : QObject(parent), geraet_(geraet), laden_(laden) {}

Steuerport::~Steuerport() = default;

bool Steuerport::starten(const QString& wert) {
  QString fehler;
  const Fernsteuerungsteile* teile = laden_(fehler);
  const std::optional<Lauschadresse> ziel = teile ? teile->adresse(wert) : std::nullopt;
  if (ziel && server_ && ziel_ == ziel) return true;
  // The old one goes first: the new address may be the same port.
  server_.reset();
  an_ = true;
  ziel_ = ziel;
  zielText_ = ziel ? zielText(*ziel) : wert;
  fehler_.clear();
  if (!teile) {
    fehler_ = fehler;
  } else if (!ziel) {
    fehler_ = QCoreApplication::translate("Steuerport", "keine gültige Adresse");
  } else {
    server_.reset(teile->lauschen(*ziel, geraet_, [this] { emit geaendert(); }, fehler_));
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
