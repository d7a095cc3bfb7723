// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class GeraeteWahlModell;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// "Gerät zuordnen" laid out in Qt: the ports found with "Aktualisieren",
// the COM item, the name, and the reason a refused OK gave. What each
// event does is the model's (fenster/geraete_wahl.h).
class GeraeteWahl : public QDialog {
  Q_OBJECT

 public:
  explicit GeraeteWahl(GeraeteWahlModell& modell, QWidget* parent = nullptr);

  // OK closes the dialog only when the model takes the device.
  void accept() override;

  QComboBox* Port;
  QListWidget* Liste;
  QLineEdit* Pfad;
  QLabel* Grund;
  QPushButton* Aktualisieren;
  QPushButton* Ok;

 private:
  void listeZeigen();
  void zeigen();

  GeraeteWahlModell& modell_;
};
