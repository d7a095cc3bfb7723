// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>

#include "tuning/kalibrierung.h"

class Abstimmung;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Referenztakt kalibrieren": the new reference clock from a counter on the
// VFO output or from a zero-beat on a station of known frequency. Shows the
// old and the new clock and the change, and offers OK only for a change it
// accepts.
class TaktKalibrierung : public QDialog {
  Q_OBJECT

 public:
  // vfo: the VFO frequency the program forms for a dial frequency, on this
  // band with this IF setting.
  TaktKalibrierung(std::int32_t takt, std::int32_t skala,
                   std::function<std::int32_t(std::int32_t)> vfo, QWidget* parent = nullptr);

  // The accepted new clock; valid while OK is enabled.
  std::int32_t neuerTakt() const { return static_cast<std::int32_t>(vorschlag_.takt); }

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
  void artGewechselt();
  void rechnen();

  std::int32_t takt_;
  std::int32_t skala_;
  std::function<std::int32_t(std::int32_t)> vfo_;
  Taktvorschlag vorschlag_;
};

// The menu's command: the dialog over fenster; OK sets the new clock, which
// resends the dial's message.
void taktKalibrieren(QWidget* fenster, Abstimmung& abstimmung);
