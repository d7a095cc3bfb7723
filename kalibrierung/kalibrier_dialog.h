// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "kalibrierung/kalibrierung.h"
#include "texte/meldung.h"

class Abstimmung;

// The two ways to measure the clock.
enum class KalibrierArt {
  zaehler,    // a counter on the VFO output
  schwebung,  // zero-beat on a station of known frequency
};

// The dialog's fixed captions, in either window.
inline constexpr Text kKalibrierTitel = VFO_TEXT("TaktKalibrierung", "Referenztakt kalibrieren");
inline constexpr Text kKalibrierZaehler =
    VFO_TEXT("TaktKalibrierung", "&Frequenzzähler am VFO-Ausgang");
inline constexpr Text kKalibrierSchwebung =
    VFO_TEXT("TaktKalibrierung", "&Schwebungsnull mit einem Sender bekannter Frequenz");
inline constexpr Text kKalibrierAlterTakt = VFO_TEXT("TaktKalibrierung", "Alter Takt:");
inline constexpr Text kKalibrierNeuerTakt = VFO_TEXT("TaktKalibrierung", "Neuer Takt:");
inline constexpr Text kKalibrierAenderung = VFO_TEXT("TaktKalibrierung", "Änderung:");
inline constexpr Text kKalibrierOk = VFO_TEXT("TaktKalibrierung", "OK");
inline constexpr Text kKalibrierAbbrechen = VFO_TEXT("TaktKalibrierung", "Abbrechen");
// The input takes no more than this many characters.
inline constexpr int kKalibrierEingabeLaenge = 32;

// What "Referenztakt kalibrieren" shows, worded in one language. An empty
// meldung: nothing refused.
struct KalibrierAnzeige {
  std::string anleitung;    // what to do, with the VFO frequency (and dial)
  std::string eingabeText;  // the input's label, with its accelerator
  std::string alterTakt;
  std::string neuerTakt;    // "-" while there is none
  std::string aenderung;    // in Hz and ppm; "-" while there is none
  std::string meldung;      // why the input is refused
  std::string hinweis;      // how far the rounding to 1 Hz can put 30 MHz off
  bool okErlaubt = false;
};

// The calibration dialog without its widgets: the method, the operator's
// input and the new clock worked out from them against the tuning as it
// stands. The tuning can change while the dialog is open (the control port
// goes on): nachfuehren takes its newest state, and an input typed before
// the change is refused until it is typed again, since it was measured
// against the frequency before.
class KalibrierDialog {
 public:
  explicit KalibrierDialog(const Abstimmung& abstimmung);

  KalibrierArt art() const { return art_; }
  void artWaehlen(KalibrierArt art);
  void eingabeSetzen(std::string text);

  // Takes the tuning's newest state; true when it changed since it was last
  // taken, and the display is then to be shown again.
  bool nachfuehren();

  KalibrierAnzeige anzeige(Sprache sprache = aktuelleSprache()) const;

  // OK: the new clock against the tuning as it stands now, or nullopt when
  // the input is refused or the tuning changed since the display was last
  // shown (which is then to be shown again).
  std::optional<std::int32_t> annehmen();

 private:
  // What the result depends on: the clock, the dial and the IF setting.
  struct Stand {
    std::int32_t takt;
    std::int32_t skala;
    bool zfEin;
    bool zfAddieren;
    std::int32_t zwischenfrequenz;
    std::int32_t vfo(std::int32_t skala) const;
    bool operator==(const Stand&) const = default;
  };
  struct Ergebnis {
    Taktvorschlag vorschlag{KalibrierFehler::keineVfoFrequenz, 0};
    Meldung warum;  // empty when accepted or nothing typed
  };
  static Stand standVon(const Abstimmung& abstimmung);
  bool eingabeLeer() const;
  Ergebnis rechnen() const;

  const Abstimmung& abstimmung_;
  Stand stand_;
  KalibrierArt art_ = KalibrierArt::zaehler;
  std::string eingabe_;
  bool verstellt_ = false;  // the tuning changed after the input was typed
};
