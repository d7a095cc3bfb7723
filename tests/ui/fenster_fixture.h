// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <array>
#include <cstdint>
#include <vector>

#include "tuning/bedienfeld.h"
#include "tuning/vfo_zustand.h"
#include "ui/tform1.h"

using Nachricht = std::array<std::uint8_t, 5>;

// Keeps every byte written, in order.
class Aufzeichnung : public Bytesenke {
 public:
  void schreiben(const std::uint8_t* daten, std::size_t anzahl) override {
    bytes.insert(bytes.end(), daten, daten + anzahl);
  }
  std::vector<Nachricht> nachrichten() const;
  std::vector<std::uint8_t> bytes;
};

// The window as start-up leaves it without a settings file: dial 10100000 Hz
// on 30 m, IF 9000000 subtracted, 100 Hz step, COM2, 9600 bit/s, IF switched
// on; shown and active, nothing recorded yet. The quit hook counts its runs.
class FensterTest : public ::testing::Test {
 protected:
  FensterTest();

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

  VfoZustand z;
  Aufzeichnung port;
  TForm1 fenster{z, port};
  int beendet = 0;
};
