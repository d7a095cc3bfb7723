// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QList>
#include <QString>

#include <vector>

#include "serial/geraete_liste.h"

class QComboBox;
class QLineEdit;
class QListWidget;

// "Gerät zuordnen": which device one of COM1..COM4 leads to. Lists the ports
// found and takes any path typed by hand.
class GeraeteWahl : public QDialog {
  Q_OBJECT

 public:
  // pfade: the device of each COM port now; portIndex: the one to start with.
  GeraeteWahl(const std::vector<GeraetEintrag>& geraete, const QStringList& pfade, int portIndex,
              QWidget* parent = nullptr);

  int portIndex() const;
  QString pfad() const;

  QComboBox* Port;
  QListWidget* Liste;
  QLineEdit* Pfad;

 private:
  std::vector<GeraetEintrag> geraete_;
};
