// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "app/fernsteuerung.h"

class Funkgeraet;

// The control port while the program runs: started, moved to another
// address or stopped without a restart, and what it is doing now. A port
// that cannot listen gives one line on standard error and leaves it off;
// the program runs on. Its network parts are loaded when it is first started.
class Steuerport : public QObject {
  Q_OBJECT

 public:
  using Teilelader = const Fernsteuerungsteile* (*)(QString& fehler);

  explicit Steuerport(Funkgeraet& geraet, Teilelader laden = fernsteuerungLaden,
                      QObject* parent = nullptr);
  ~Steuerport() override;

  // Listens where wert (as --rigctld takes it) says, closing what listened
  // before and its clients; a port that already listens there goes on with
  // its clients. Returns whether it listens.
  bool starten(const QString& wert);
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
  Teilelader laden_;
  std::unique_ptr<Fernsteuerung> server_;
  std::optional<Lauschadresse> ziel_;
  bool an_ = false;  // asked to listen
  QString fehler_;   // why it does not, while an_
  QString zielText_;
};
