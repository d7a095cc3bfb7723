// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <array>

#include "generator/generator_dialog.h"

class Abstimmung;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Generator" laid out: the board to take a clock from, the clock, the
// limit and the IF, the nine band presets with their IF signs, and why a
// value is refused; the model (GeneratorDialog) decides.
class GeneratorEinstellung : public QDialog {
  Q_OBJECT

 public:
  GeneratorEinstellung(const Generatorwerte& werte, QWidget* parent = nullptr);

  // The values OK was accepted with.
  const Generatorwerte& werte() const { return werte_; }

  void accept() override;

  QComboBox* Baustein;
  std::array<QLineEdit*, kGeneratorFelder> Felder;  // by GeneratorFeld
  std::array<QCheckBox*, kBaender.size()> ZfAddieren;
  QLabel* Meldung;  // why a value is refused
  QPushButton* Ok;

 private:
  void zeigen();

  GeneratorDialog modell_;
  Generatorwerte werte_;
};

// The menu's command: the dialog over fenster; OK sets the values, which
// resends the dial's message.
void generatorEinstellen(QWidget* fenster, Abstimmung& abstimmung);
