// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;

// "Steuerport (rigctld)": the control port on or off, its address (this
// computer only, or every network with a warning) and port, and a line that
// says what the port is doing now.
class SteuerportDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr quint16 kVorgabePort = 4532;

  // adresse: as stored or given; one that is neither loopback nor every
  // network is offered as a third choice, as it is.
  SteuerportDialog(bool an, const QString& adresse, quint16 port, QWidget* parent = nullptr);

  bool an() const;
  QString adresse() const;
  quint16 port() const;

  // The line on what the port is doing; the caller keeps it current.
  void zustandZeigen(const QString& text);

  QCheckBox* An;
  QComboBox* Adresse;
  QLabel* Warnung;
  QSpinBox* Port;
  QLabel* Zustand;

 private:
  void freigeben();
};
