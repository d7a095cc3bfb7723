// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "app/kommandozeile.h"

class Funkgeraet;
class RigctlServer;

// The control port while the program runs: started, moved to another
// address or stopped without a restart, and what it is doing now. A port
// that cannot listen gives one line on standard error and leaves it off;
// the program runs on.
class Steuerport : public QObject {
  Q_OBJECT

 public:
  explicit Steuerport(Funkgeraet& geraet, QObject* parent = nullptr);
  ~Steuerport() override;

  // Listens at ziel, closing what listened before and its clients; nullopt
  // stands for an address or port that is no such thing (the text of it in
  // ungueltig). Returns whether it listens.
  bool starten(const std::optional<Lauschadresse>& ziel, const QString& ungueltig = QString());
  void anhalten();

  bool an() const { return an_; }
  bool lauscht() const { return server_ != nullptr; }
  // Where it listens, or was last asked to.
  const std::optional<Lauschadresse>& ziel() const { return ziel_; }
  // One line for the operator: listening where, how many clients, or why not.
  QString zustand() const;

 signals:
  void geaendert();

 private:
  Funkgeraet& geraet_;
  std::unique_ptr<RigctlServer> server_;
  std::optional<Lauschadresse> ziel_;
  bool an_ = false;  // asked to listen
  QString fehler_;   // why it does not, while an_
  QString zielText_;
};

// "host:port" as --rigctld takes it, IPv6 in brackets.
QString zielText(const Lauschadresse& ziel);
