// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "ablauf/portanschluss.h"
#include "ablauf/sitzung.h"
#include "fenster/beschreibung.h"
#include "fenster/form1.h"
#include "tuning/bedienfeld.h"

// The main window on the Win32 API. It builds its controls and menu from the
// window's description and passes each trigger on to the handlers (Form1);
// it keeps no state of its own beyond what it shows.
class TForm1 final : public Bedienfeld {
 public:
  // A radio group: the frame with its caption and the items, side by side
  // in the window.
  struct RadioGruppe {
    HWND rahmen = nullptr;
    std::vector<HWND> items;
  };

  // Creates the window, hidden, with its controls and menu in their design
  // state.
  TForm1(HINSTANCE instanz, Portanschluss& port);
  ~TForm1();
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  HWND handle() const { return form_; }
  Sitzung& sitzung() { return form1_.sitzung(); }
  Abstimmung& abstimmung() { return form1_.abstimmung(); }

  // Start-up: the window to the top-left corner, then the session's start.
  // An error ends it where it is raised and reaches the caller.
  void FormCreate();

  // Shows the window as the program was asked to (normal, maximised,
  // minimised), the focus on "&Up".
  void zeigen(int anzeigeart);

  // Runs a handler as an operator's command: an error it raises is shown in
  // the error display and the program goes on.
  void befehl(const std::function<void()>& handler);

  // The message loop's first look at a message for this window: the
  // shortcuts and the accelerator letters. True when it was used up here.
  bool tasteVorab(MSG& nachricht);

  // "Gerät zuordnen ..." in an Extras menu of its own, running wahl as an
  // operator's command (the Qt window's geraeteWahlAnbieten).
  void geraeteWahlAnbieten(std::function<void()> wahl);

  // Runs a call later on the window's thread, as its message queue gets to
  // it (PortBedienung's reports from the sender's thread).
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
  // The window has no port display yet.
  void portZeigen(bool, const Meldung&) override {}

  // The controls the window itself speaks to, by their designer names.
  HWND Label1 = nullptr;
  HWND Label2 = nullptr;
  HWND Button1 = nullptr;
  HWND Button5 = nullptr;
  HWND CheckBox1 = nullptr;
  HWND Image1 = nullptr;
  HMENU MainMenu1 = nullptr;

 private:
  // What a control or menu entry's number stands for.
  struct Ziel {
    Befehl befehl;
    int index;
  };

  static LRESULT CALLBACK fensterProzedur(HWND fenster, UINT nachricht, WPARAM w, LPARAM l);
  LRESULT nachricht(UINT nachricht, WPARAM w, LPARAM l);
  void befehlAusfuehren(int id);
  bool zugriffstaste(wchar_t zeichen);
  void fokusZurueck();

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
  std::function<void()> geraeteWahl_;
  Form1 form1_;
};
