// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <functional>

#include "speicher/listendialog.h"

class QLabel;
class QListWidget;
class QPushButton;
class Speicherbedienung;

// "Speicherliste ..." (SpeicherlistenModell) laid out in Qt. A double click
// or Enter on a row recalls it; the buttons recall, rename and delete the
// selected one. Every command runs through `befehl`, the window's error
// boundary; the recall as the window's command.
class SpeicherDialog : public QDialog {
  Q_OBJECT

 public:
  SpeicherDialog(Speicherbedienung& speicher, std::function<void(int)> abruf,
                 std::function<void(const std::function<void()>&)> befehl, QWidget* fenster);

  QListWidget* Liste;
  QLabel* Hinweise;  // lines of the file that were skipped
  QPushButton* Abrufen;
  QPushButton* Umbenennen;
  QPushButton* Loeschen;
  QPushButton* Schliessen;

 private:
  // Runs an event on the model, then shows what it holds.
  void ereignis(const std::function<void()>& handler);
  void zeigen();

  SpeicherlistenModell modell_;
  std::function<void(const std::function<void()>&)> befehl_;
};
