// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <functional>
#include <string>

#include "tuning/abstimmung.h"
#include "tuning/bedienfeld.h"
#include "tuning/vfo_zustand.h"

class Beschriftung;
class KontrollKaestchen;
class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class PortLampe;
class QPushButton;
class RadioGruppe;

// The main window. It lays out the controls and the menu and connects each
// trigger to its command in Abstimmung; it keeps no state of its own.
class TForm1 : public QMainWindow, public Bedienfeld {
  Q_OBJECT

 public:
  TForm1(VfoZustand& zustand, Bytesenke& port, QWidget* parent = nullptr);

  Abstimmung& abstimmung() { return abstimmung_; }

  // Runs a handler as an operator's command: an error it raises is shown in
  // the error display and the program goes on.
  void befehl(const std::function<void()>& handler);

  // The quit command, run by "&Quitt", "&Datei" -> "&Beenden" and Alt+F4.
  std::function<void()> beenden;

  // Adds "Gerät zuordnen ..." to the Port group's context menu; it runs wahl
  // as an operator's command.
  void geraeteWahlAnbieten(std::function<void()> wahl);

  // Bedienfeld
  bool zfEinrechnen() const override;
  void skalaTextSetzen(const std::string& text) override;
  void vfoTextSetzen(const std::string& text) override;
  void zfKnopfTextSetzen(const std::string& text) override;
  void ueberGrenzeMelden() override;
  int schrittIndex() const override;
  void schrittIndexSetzen(int index) override;
  int bandIndex() const override;
  std::string eingabe(const std::string& titel, const std::string& frage,
                      const std::string& vorgabe) override;

  // Controls and menu, by their designer names.
  QGroupBox* GroupBox1;
  Beschriftung* Label1;
  Beschriftung* Label2;
  QPushButton* Button1;
  QPushButton* Button2;
  RadioGruppe* RadioGroup1;
  RadioGruppe* RadioGroup2;
  QPushButton* Button3;
  RadioGruppe* RadioGroup3;
  QPushButton* Button4;
  QPushButton* Button5;
  KontrollKaestchen* CheckBox1;
  RadioGruppe* RadioGroup4;
  QLabel* Image1;
  PortLampe* PortAnzeige;  // beside the Port group's caption

  QMenu* Datei1;
  QAction* Beenden1;
  QMenu* Frequenz1;
  QAction* Frequenz2;
  QAction* Up1;
  QAction* Down1;
  QAction* Zwischenfrequenz1;
  QMenu* Schrittweite1;
  QAction* N100kHz1;
  QAction* N10kHz1;
  QAction* N1kHz1;
  QAction* N100Hz1;
  QAction* N10Hz1;
  QAction* N1Hz1;
  QAction* Quit1;
  QAction* GeraetZuordnen1 = nullptr;  // the Port group's context menu

 private:
  void steuerelementeAnlegen();
  void menueAnlegen();
  void befehleVerbinden();
  void quitt();
  template <typename Quelle, typename Signal>
  void verbinden(Quelle* quelle, Signal signal, std::function<void()> handler);

  Abstimmung abstimmung_;
};
