// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QTcpServer>

#include "app/fernsteuerung.h"
#include "rigctl/rigctl_protokoll.h"

// The control port for station software (Hamlib's rigctld protocol), in the
// window's event loop. Each client gets a RigctlVerbindung on the socket
// accepted for it; beyond kVerbindungenMax clients a new one is closed at
// once.
class RigctlServer : public QTcpServer, public Fernsteuerung {
  Q_OBJECT

 public:
  static constexpr int kVerbindungenMax = 64;

  explicit RigctlServer(Funkgeraet& geraet, QObject* parent = nullptr);

  // Starts listening; false with Qt's reason in fehler. Listening on every
  // network says so in one line on standard error.
  bool lauschen(const QHostAddress& adresse, quint16 port, QString& fehler);

  int verbindungen() const override { return verbindungen_; }

 signals:
  void verbindungenGeaendert();

 protected:
  void incomingConnection(qintptr socket) override;

 private:
  Funkgeraet& geraet_;
  RigctlBetriebsart betriebsart_;  // one rig: the mode is the same for every client
  int verbindungen_ = 0;
};

// The control port's parts of this module: rigctldAdresse and a RigctlServer
// listening.
extern const Fernsteuerungsteile kRigctlTeile;
