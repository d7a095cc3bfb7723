// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ablauf/portanschluss.h"
#include "ablauf/sitzung.h"
#include "fenster/beschreibung.h"
#include "fenster/form1.h"
#include "tuning/bedienfeld.h"

class Bandplanzeile;
class Beschriftung;
class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QMenu;
class PortLampe;
class QPushButton;
class RadioGruppe;

// The main window in Qt: it builds its controls and menus from the window's
// description and passes each trigger on to the handlers (Form1); it keeps
// no state of its own.
class TForm1 : public QMainWindow, public Bedienfeld {
  Q_OBJECT

 public:
  explicit TForm1(Portanschluss& port, QWidget* parent = nullptr);

  Sitzung& sitzung() { return form1_.sitzung(); }
  Abstimmung& abstimmung() { return form1_.abstimmung(); }

  // Start-up: the window to the top-left corner, then the session's start.
  // An error ends it where it is raised and reaches the caller.
  void FormCreate();

  // Runs a handler as an operator's command: an error it raises is shown in
  // the error display and the program goes on.
  void befehl(const std::function<void()>& handler);

  // The first showing sets the window's fonts and texts before it is drawn.
  void setVisible(bool sichtbar) override;

  // The quit command, run by "&Quitt", "&Datei" -> "&Beenden" and Alt+F4:
  // save, then close. A failed save leaves the window open.
  void Button4Click();

  // Adds "Gerät zuordnen ..." to the Port group's context menu
  // and to the "E&xtras" menu; it runs wahl as an operator's command.
  void geraeteWahlAnbieten(std::function<void()> wahl);
  // Runs befehl as an operator's command whenever eintrag is chosen.
  void anbieten(QAction* eintrag, std::function<void()> befehl);

  // The band-plan line below the controls, showing what zeile says for the
  // dial; nullptr: no line, the window as it is without one. The window grows or
  // shrinks by the line, and "Bandplan anzeigen" shows whether it is there.
  void bandplanZeigen(Bandplanzeile* zeile);

  // The Speicher menu's commands: the name, the list, the file to import.
  void speichernUnter();
  void speicherliste();
  void importieren();

  // Bedienfeld
  void skalaZeigen(std::int32_t frequenz) override;
  void vfoZeigen(std::int32_t vfoFrequenz) override;
  void zfKnopfTextSetzen(const Meldung& text) override;
  void titelSetzen(const std::string& text) override;
  void auswahlZeigen(Gruppe gruppe, int index) override;
  void gruppeFreigeben(Gruppe gruppe) override;
  void zfSchalterZeigen(bool an) override;
  void ueberGrenzeMelden() override;
  std::string eingabe(const Text& titel, const Text& frage, const std::string& vorgabe) override;
  void schliessen() override;
  void portZeigen(bool offen, const Meldung& text) override;  // the lamp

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
  QCheckBox* CheckBox1;
  RadioGruppe* RadioGroup4;
  QLabel* Image1;
  PortLampe* PortAnzeige;  // beside the Port group's caption
  QLabel* BandplanZeile = nullptr;  // in the status bar, made when first shown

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
  QAction* GeraetZuordnen1 = nullptr;  // the Port group's context menu and Extras
  // "E&xtras", the last title. The window runs the calibration and the About
  // box itself; the control port and the language are app/'s (anbieten).
  QMenu* Extras1;
  QAction* Steuerport1;
  QAction* PortSofort1;  // checkable
  QAction* Kalibrieren1;
  QAction* Generator1;
  QAction* Deutsch1;   // checkable, one of the two checked
  QAction* Englisch1;
  QAction* Ueber1;
  QMenu* Speicher1;
  QAction* SpeichernUnter1;
  QAction* Speicherliste1;
  QAction* Importieren1;
  QAction* Bandplan1;  // checkable

 protected:
  void changeEvent(QEvent* event) override;

 private:
  // A menu entry with the command it passes on.
  struct Aktion {
    Befehl befehl;
    int index;
    QAction* eintrag;
  };

  void steuerelementeAnlegen();
  void eintraegeAnlegen();
  void menueAnlegen();
  QAction* eintragAnlegen(const Menueeintrag& eintrag);
  void texteSetzen();
  // The window's fonts and texts, once, just before it is first measured or shown.
  void beschriften();
  void lampeSetzen();
  QWidget* oben();
  void bandplanZeileSetzen();
  void befehleVerbinden();
  RadioGruppe* gruppeVon(Gruppe gruppe) const;
  template <typename Quelle, typename Signal>
  void verbinden(Quelle* quelle, Signal signal, std::function<void()> handler);

  Form1 form1_;
  std::vector<Aktion> aktionen_;  // in the order of the menu bar
  std::vector<std::pair<QObject*, Text>> texte_;  // each caption that follows the language
  Meldung zfKnopf_;  // the IF button's text once start-up has set it
  Bandplanzeile* bandplan_ = nullptr;  // while the band-plan line is shown
  bool beschriftet_ = false;  // fonts and texts set
};
