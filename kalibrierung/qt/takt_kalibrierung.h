// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QTimer>
#include <cstdint>

#include "kalibrierung/kalibrier_dialog.h"

class Abstimmung;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Referenztakt kalibrieren" laid out: the method, the input and what the
// model (KalibrierDialog) works out from them against the tuning as it
// stands. It looks at the tuning a few times a second, since the control
// port tunes on while the dialog is open.
class TaktKalibrierung : public QDialog {
  Q_OBJECT

 public:
  explicit TaktKalibrierung(const Abstimmung& abstimmung, QWidget* parent = nullptr);

  // The new clock OK was accepted with.
  std::int32_t neuerTakt() const { return neuerTakt_; }

  void accept() override;

  QRadioButton* Zaehler;
  QRadioButton* Schwebung;
  QLabel* Anleitung;
  QLabel* EingabeText;
  QLineEdit* Eingabe;
  QLabel* AlterTakt;
  QLabel* NeuerTakt;
  QLabel* Aenderung;
  QLabel* Meldung;  // why a value is refused
  QLabel* Hinweis;  // the rounding
  QPushButton* Ok;

 private:
  void zeigen();

  KalibrierDialog modell_;
  QTimer nachsehen_;
  std::int32_t neuerTakt_ = 0;
};

// The menu's command: the dialog over fenster; OK sets the new clock, which
// resends the dial's message.
void taktKalibrieren(QWidget* fenster, Abstimmung& abstimmung);
