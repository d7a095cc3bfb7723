// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>
#include <optional>

class Funkgeraet;

// Where the control port listens: the address as Qt writes it, and the port.
struct Lauschadresse {
  QString adresse;
  quint16 port = 0;
  bool operator==(const Lauschadresse&) const = default;
};

// "host:port" as --rigctld takes it, IPv6 in brackets.
inline QString zielText(const Lauschadresse& ziel) {
  const QString muster =
      ziel.adresse.contains(u':') ? QStringLiteral("[%1]:%2") : QStringLiteral("%1:%2");
  return muster.arg(ziel.adresse).arg(ziel.port);
}

// A control port that listens; destroying it closes it and its clients.
class Fernsteuerung {
 public:
  virtual ~Fernsteuerung() = default;
  virtual int verbindungen() const = 0;
};

// The parts of the control port that need Qt Network. The program loads them
// with the module vfo_fernsteuerung the first time the control port is asked
// for, so that a start without it loads no network library.
struct Fernsteuerungsteile {
  // --rigctld's value: empty (127.0.0.1:4532), PORT, ADDRESS:PORT or
  // [IPv6]:PORT; nullopt for anything else.
  std::optional<Lauschadresse> (*adresse)(const QString& wert);
  // Listens at ziel and answers with geraet; geaendert runs when a client
  // comes or goes. nullptr with Qt's reason in fehler.
  Fernsteuerung* (*lauschen)(const Lauschadresse& ziel, Funkgeraet& geraet,
                             std::function<void()> geaendert, QString& fehler);
};

// The parts from the module, loaded on the first call; nullptr with the
// reason in fehler when it cannot be loaded.
const Fernsteuerungsteile* fernsteuerungLaden(QString& fehler);
