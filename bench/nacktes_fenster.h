// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <chrono>

// The yardstick for the key and wheel figures: a bare Qt window with one
// label that, for F3 (a window shortcut, as vfo's) and for a wheel notch over
// the label, writes a fixed tuning message to a port in the same single write
// as vfo, and does nothing else.
class NacktesFenster : public QMainWindow {
 public:
  explicit NacktesFenster(int port);

  QLabel* text;
  std::chrono::steady_clock::time_point ersteSchreibung;  // of the newest message

 private:
  void schreiben();

  int port_;
};
