// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "texte/text.h"
#include "tuning/bedienfeld.h"

// The main window as data: its controls with captions, places and item
// lists, its menus with their shortcuts, and the command each one triggers.
// The Qt and the Win32 window build themselves from it, in this order (the
// order of creation is the tab order), and pass each trigger on as its
// command; neither lists a control, caption or shortcut of its own.

// What a control or menu entry triggers. Step, band, port and speed items
// and the step menu's entries come with an index.
enum class Befehl {
  keiner,
  hoch,             // Button1Click
  runter,           // Button2Click
  frequenzEingabe,  // Button3Click
  quitt,            // Button4Click
  zfEingabe,        // Button5Click
  zfSchalter,       // CheckBox1Click
  schrittWahl,      // RadioGroup1Click
  bandWahl,         // RadioGroup2Click
  portWahl,         // RadioGroup3Click
  geschwindigkeitWahl,  // RadioGroup4Click
  schrittweite,     // N100kHz1Click .. N1Hz1Click
  // The Extras menu: the window opens the dialog or switches the language.
  steuerport,
  geraetZuordnen,
  portSofort,
  kalibrieren,
  generator,
  deutsch,
  englisch,
  ueber,
  // The Speicher menu: the window asks for the name or the file, or shows
  // the list; the recall is the list's, with the memory's index.
  speichernUnter,
  speicherliste,
  importieren,
  bandplanZeile,
  speicherAbruf,
};

// Design pixels at 96 dpi, in the client area (or the group a label lies in).
struct Ort {
  int x, y, breite, hoehe;
};

enum class Art {
  rahmen,     // a framed group with a caption (GroupBox1)
  skala,      // the dial text, in the frame before it (Label1)
  vfo,        // the VFO text, in the frame before it (Label2)
  knopf,      // push button
  schalter,   // check box, checked at first
  auswahl,    // framed radio group
  bild,       // the picture (Image1)
};

struct Steuerelement {
  const char* name;  // the designer name: Button1, RadioGroup3, ...
  Art art;
  Text text;         // caption or group title; none for labels and the picture
  Ort ort;
  Befehl befehl;
  Gruppe gruppe;     // for a radio group: which one
};

// The controls in tab order.
std::span<const Steuerelement> steuerelemente();

// A radio group's items; they are the same in every language.
std::span<const char* const> eintraege(Gruppe gruppe);

enum class Taste { keine, F2, F3, F4, F7, F8, F9, F10, F11, F12, AltF4 };

// A menu entry; a title of the menu bar without drop-down has a command and
// no entries.
struct Menueeintrag {
  const char* name;       // Beenden1, Up1, N100kHz1, ...
  Text text;              // none: its text is the step's menu text
  Taste taste;
  Befehl befehl;
  int index = 0;          // for schrittweite: the step
  bool trennlinieDavor = false;
  bool waehlbar = false;  // one of the language entries, shown checked or not
  bool schalter = false;  // checked or not on its own (the band-plan line, ...)
};

struct Menue {
  const char* name;  // Datei1, ...
  Text titel;
  Befehl befehl;     // a title without drop-down: its command
  std::span<const Menueeintrag> eintraege;
};

// The buttons of the number-entry dialog (Bedienfeld::eingabe).
inline constexpr Text kEingabeOk = VFO_TEXT("InputBox", "OK");
inline constexpr Text kEingabeAbbrechen = VFO_TEXT("InputBox", "Abbrechen");

// The menu bar's titles, left to right.
std::span<const Menue> menues();

// The Port group's context menu: entries of the menus above, offered there
// too and enabled as they are in their menu.
std::span<const Menueeintrag> portKontextmenue();

// The text of a menu entry in the chosen language.
std::string eintragText(const Menueeintrag& e);

// "F2", "Alt+F4", ... as a menu shows it beside an entry; empty for none.
const char* tastenName(Taste taste);

// The Extras and Speicher menus' entries open the window's dialogs or switch
// the language: the window runs what the program offers for them, not Form1.
bool istZusatz(Befehl befehl);

// The port lamp beside the Port group's caption (Bedienfeld::portZeigen): a
// circle kLampenSeite pixels across, kLampenAbstand right of the caption's
// text, which starts kTitelEinzug into the frame, centred on the caption's
// line; filled green with a dark rim while the port is open, a red ring
// while it is not.
struct Farbe {
  std::uint8_t rot, gruen, blau;
};
inline constexpr int kLampenSeite = 9;
inline constexpr int kLampenAbstand = 6;
inline constexpr int kTitelEinzug = 8;
inline constexpr Farbe kLampeOffen{0, 176, 0};
inline constexpr Farbe kLampeOffenRand{0, 96, 0};
inline constexpr Farbe kLampeZu{192, 0, 0};

// The accelerator letter of a caption: the character after a single "&",
// upper case (ASCII letters); 0 when it has none. "&&" is a plain "&".
char zugriffsbuchstabe(std::string_view text);
