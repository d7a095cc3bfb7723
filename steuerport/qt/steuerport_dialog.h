// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;
class SteuerportWahl;

// "Steuerport (rigctld)": the control port on or off, its address (this
// computer only, or every network with a warning) and port, and a line that
// says what the port is doing now. It lays out the choice of wahl and
// passes the operator's changes on to it.
class SteuerportDialog : public QDialog {
  Q_OBJECT

 public:
  explicit SteuerportDialog(SteuerportWahl& wahl, QWidget* parent = nullptr);

  // The line on what the port is doing; the caller keeps it current.
  void zustandZeigen(const QString& text);

  QCheckBox* An;
  QComboBox* Adresse;
  QLabel* Warnung;
  QSpinBox* Port;
  QLabel* Zustand;

 private:
  void freigeben();

  SteuerportWahl& wahl_;
};
