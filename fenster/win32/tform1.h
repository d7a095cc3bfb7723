// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ablauf/portanschluss.h"
#include "ablauf/sitzung.h"
#include "fenster/beschreibung.h"
#include "fenster/fenster_vormerkung.h"
#include "fenster/form1.h"
#include "port_lampe.h"
#include "skalenrad.h"
#include "tuning/bedienfeld.h"

// The main window on the Win32 API. It builds its controls and menu from the
// window's description and passes each trigger on to the handlers (Form1);
// it keeps no state of its own beyond what it shows.
class Bandplanzeile;

class TForm1 final : public Bedienfeld {
 public:
  // A radio group: the frame with its caption and the items, side by side
  // in the window.
  struct RadioGruppe {
    HWND rahmen = nullptr;
    std::vector<HWND> items;
  };

  // Makes no window yet: FormCreate builds it, hidden, with its controls and
  // menu in their design state.
  TForm1(HINSTANCE instanz, Portanschluss& port);
  ~TForm1();
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  HWND handle() const { return form_; }
  Sitzung& sitzung() { return form1_.sitzung(); }
  Abstimmung& abstimmung() { return form1_.abstimmung(); }
  Speicherbedienung& speicher() { return form1_.speicher(); }

  // Recalls memory index as the window's command (the limit's box, errors
  // shown over the window).
  void speicherAbrufen(int index);

  // Start-up: the session's start, then the window, in the top-left corner.
  // An error ends the start where it is raised and reaches the caller; the
  // window is built all the same.
  void FormCreate();

  // Shows the window as the program was asked to (normal, maximised,
  // minimised), the focus on "&Up".
  void zeigen(int anzeigeart);

  // Runs a handler as an operator's command: an error it raises is shown in
  // the error display and the program goes on.
  void befehl(const std::function<void()>& handler);

  // The message loop's first look at a message for this window: the
  // shortcuts, the accelerator letters and the wheel over the dial, whichever
  // control has the focus. True when it was used up here.
  bool tasteVorab(MSG& nachricht);

  // Runs befehl as an operator's command whenever the "E&xtras" entry of
  // that command is chosen. An entry nothing is offered for stays grey.
  void anbieten(Befehl eintrag, std::function<void()> befehl);

  // Checks or unchecks the menu entry of a command that is on or off on its
  // own ("Bandplan anzeigen", "Port und Baudrate sofort übernehmen").
  void hakenSetzen(Befehl eintrag, bool an);

  // The band-plan line under the controls, showing what zeile says for the
  // dial, the window grown by it; nullptr: no line, the window as it was. The
  // "Bandplan anzeigen" entry is checked while the line is shown.
  void bandplanZeigen(Bandplanzeile* zeile);

  // Words every caption, menu entry and tooltip anew in the chosen language,
  // at once, and checks that language's entry in the menu.
  void texteSetzen();

  // Runs aufruf on the window's thread when its message queue gets to it,
  // inside the error boundary; may be called from any thread.
  void imFenster(std::function<void()> aufruf);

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

  // The controls the window itself speaks to, by their designer names.
  HWND GroupBox1 = nullptr;
  HWND Label1 = nullptr;
  HWND Label2 = nullptr;
  HWND Button1 = nullptr;
  HWND Button5 = nullptr;
  HWND CheckBox1 = nullptr;
  HWND Image1 = nullptr;
  HMENU MainMenu1 = nullptr;
  HMENU Extras1 = nullptr;
  HWND BandplanZeile = nullptr;  // a status bar, made when first shown

 private:
  // What a control or menu entry's number stands for.
  struct Ziel {
    Befehl befehl;
    int index;
  };

  // A caption that follows the language: a control's, or a menu entry's
  // (a title by its place in the bar, an entry by its number).
  struct Beschriftet {
    HWND steuerelement;
    Text text;
  };
  struct MenueText {
    HMENU menue;
    UINT eintrag;
    bool nachStelle;
    Text text;
    Taste taste;
    int index;  // the step of a step entry
  };

  static LRESULT CALLBACK fensterProzedur(HWND fenster, UINT nachricht, WPARAM w, LPARAM l);
  static LRESULT CALLBACK nachMalen(HWND steuerelement, UINT nachricht, WPARAM w, LPARAM l,
                                    UINT_PTR, DWORD_PTR form);
  LRESULT nachricht(UINT nachricht, WPARAM w, LPARAM l);
  void befehlAusfuehren(int id);
  bool kurztasteAusfuehren(WPARAM taste);
  bool zugriffstaste(wchar_t zeichen);
  void fokusZurueck();
  bool radDrehen(WPARAM w, LPARAM l);
  bool portMenue(LPARAM l);
  void zeigerBewegt(LPARAM l);
  void spracheMarkieren();
  void bandplanZeileSetzen();
  HWND oben() const;
  void tippsAnlegen();
  // The window, its controls and menu; then what start-up showed.
  void aufbauen();

  void steuerelementeAnlegen();
  void menueAnlegen();
  HWND steuerelement(const wchar_t* klasse, const std::wstring& text, DWORD stil, int x, int y,
                     int breite, int hoehe, int id, HFONT schrift = nullptr);
  // The next number, standing for befehl with index.
  int ziel(Befehl befehl, int index);
  RadioGruppe gruppe(const Steuerelement& s);
  RadioGruppe& gruppeVon(Gruppe gruppe);
  void beschriftungSetzen(HWND label, const std::string& text);
  int px(int wert) const;  // design pixels (96 dpi) to screen pixels

  HINSTANCE instanz_;
  HWND form_ = nullptr;
  int dpi_ = 96;
  HFONT schrift_ = nullptr;       // every control's font
  HFONT grosseSchrift_ = nullptr; // the dial's
  HBITMAP bild_ = nullptr;
  HACCEL kurztasten_ = nullptr;
  HWND fokus_ = nullptr;          // the control that had the focus when the window was left

  std::vector<Ziel> ziele_;              // by number, from kErsteId on
  std::array<RadioGruppe, 4> gruppen_;   // by Gruppe
  std::vector<HWND> zugriff_;            // the controls with accelerator letters
  std::vector<ACCEL> tasten_;            // the menu's shortcuts
  std::vector<Beschriftet> texte_;       // each caption that follows the language
  std::vector<MenueText> menueTexte_;
  std::vector<std::pair<Befehl, std::function<void()>>> zusaetze_;  // offered Extras
  Meldung zfKnopf_;                      // the IF button's text once start-up has set it
  // The dial's and the VFO's last frequency, written anew in another language.
  std::optional<std::int32_t> skala_, vfo_;
  HWND tipps_ = nullptr;                 // the tooltips of the dial and the lamp
  std::wstring radTipp_;
  bool zeigerVerfolgt_ = false;          // WM_MOUSELEAVE asked for
  Bandplanzeile* bandplan_ = nullptr;  // while the band-plan line is shown
  std::unique_ptr<Skalenrad> rad_;
  std::unique_ptr<PortLampe> lampe_;
  FensterVormerkung vormerkung_;  // the window to the handlers, until it is built
  Form1 form1_;
};
