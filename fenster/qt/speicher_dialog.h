// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QListWidget;
class QPushButton;
class Speicherbedienung;

// "Speicherliste ...": the memories, one a row. A double click or Enter on a
// row recalls it (the dialog stays open); the buttons recall, rename and
// delete the selected one. Every command runs through `befehl`, the
// window's error boundary; the recall as the window's command.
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
  // The file read again and the rows shown anew, the selection at zeile.
  void fuellen(int zeile);
  void abrufen();
  void umbenennen();
  void loeschen();

  Speicherbedienung& speicher_;
  std::function<void(int)> abrufen_;
  std::function<void(const std::function<void()>&)> befehl_;
};
