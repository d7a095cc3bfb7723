// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QObject>
#include <QTemporaryDir>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ablauf/portanschluss.h"
#include "tuning/vfo_zustand.h"
#include "fenster/qt/tform1.h"

using Nachricht = std::array<std::uint8_t, 5>;

// Keeps every byte sent, in order, and the port last set up.
class Aufzeichnung : public Portanschluss {
 public:
  void senden(const Abstimmnachricht& n) override { bytes.insert(bytes.end(), n.begin(), n.end()); }
  void einrichten(int index, std::int32_t baudrate) override {
    portIndex = index;
    geschwindigkeit = baudrate;
  }
  std::vector<Nachricht> nachrichten() const;
  std::vector<std::uint8_t> bytes;
  int portIndex = -2;
  std::int32_t geschwindigkeit = 0;
};

// Counts the window's close requests and keeps it open.
class SchliessenZaehler : public QObject {
 public:
  bool eventFilter(QObject* ziel, QEvent* event) override;
  int anzahl = 0;
};

// The window after the program's own start-up without a settings file: dial
// 10100000 Hz on 30 m, IF 9000000 added, 100 Hz step, COM2, 9600
// bit/s, IF switched on; shown and active, nothing recorded yet. vfo.cfg
// belongs in a scratch folder, and quitting saves it there; the window stays
// open and `beendet` counts the closes.
class FensterTest : public ::testing::Test {
 protected:
  FensterTest();
  ~FensterTest() override;

  // A key typed as the operator would.
  void taste(int taste, Qt::KeyboardModifiers mod = Qt::NoModifier);
  // A mouse click where the operator would click the control.
  static void klicken(QAbstractButton* knopf);
  // An entry chosen with the mouse from a drop-down, or a title without one.
  void menueWahl(QMenu* menue, QAction* eintrag);
  void titelWahl(QAction* titel);
  // The message for a VFO frequency at the state's clock.
  Nachricht nachrichtFuer(std::int32_t vfo) const;
  std::string skala() const;  // the dial text shown
  std::string vfo() const;    // the VFO text shown

  QTemporaryDir ordner;
  std::string cfg = ordner.filePath(QStringLiteral("vfo.cfg")).toStdString();
  Aufzeichnung port;
  TForm1 fenster{port};
  VfoZustand& z = fenster.abstimmung().zustand();
  SchliessenZaehler schliessZaehler;
  const int& beendet = schliessZaehler.anzahl;
};
