// SPDX-License-Identifier: GPL-3.0-or-later
#include "kalibrierung/kalibrier_dialog.h"

#include <cstdint>
#include <utility>

#include "texte/zahlform.h"
#include "tuning/abstimmung.h"
#include "tuning/abstimmwort.h"
#include "tuning/zahleingabe.h"

namespace {

constexpr double kPruefFrequenz = 30e6;  // the top of the 10 m band, roughly

// The texts keep the context of the Qt dialog that shows them.
constexpr Text kZaehlerAnleitung = VFO_TEXT(
    "TaktKalibrierung",
    "Den Zähler an den VFO-Ausgang anschließen. Der VFO soll jetzt %1 abgeben; was der Zähler "
    "anzeigt, hier eingeben.");
constexpr Text kZaehlerEingabe = VFO_TEXT("TaktKalibrierung", "&Gezählt (Hz):");
constexpr Text kSchwebungAnleitung = VFO_TEXT(
    "TaktKalibrierung",
    "Die Skala so stellen, dass der Sender auf Schwebungsnull liegt (jetzt %1, VFO %2), dann die "
    "Frequenz des Senders eingeben.");
constexpr Text kSchwebungEingabe = VFO_TEXT("TaktKalibrierung", "S&ender (Hz):");
constexpr Text kKeineZaehlung = VFO_TEXT(
    "TaktKalibrierung",
    "\"%1\" ist keine Frequenz in Hz (Ziffern, höchstens drei Nachkommastellen).");
constexpr Text kKeinSender =
    VFO_TEXT("TaktKalibrierung", "\"%1\" ist keine Frequenz in ganzen Hz.");
constexpr Text kKeineVfoFrequenz = VFO_TEXT(
    "TaktKalibrierung", "Die VFO-Frequenz ist 0 Hz oder kleiner; daran lässt sich nichts messen.");
constexpr Text kZuWeit = VFO_TEXT(
    "TaktKalibrierung",
    "Das ändert den Takt um mehr als %1 ppm: eher ein Tippfehler als ein Oszillator. Die Eingabe "
    "prüfen.");
constexpr Text kAusserhalb =
    VFO_TEXT("TaktKalibrierung", "Der neue Takt läge außerhalb von 1 bis 2147483647 Hz.");
constexpr Text kSenderZuHoch = VFO_TEXT(
    "TaktKalibrierung",
    "Für diesen Sender müsste der VFO mehr als 2147483647 Hz abgeben; so hoch lässt er sich nicht "
    "abstimmen.");
constexpr Text kVerstellt = VFO_TEXT(
    "TaktKalibrierung",
    "Die Abstimmung hat sich geändert (Skala jetzt %1, VFO %2); die Eingabe galt der Frequenz "
    "davor. Neu messen und eingeben.");
constexpr Text kAenderung = VFO_TEXT("TaktKalibrierung", "%1 (%2 ppm)");
constexpr Text kHinweis = VFO_TEXT(
    "TaktKalibrierung",
    "Der Takt wird auf 1 Hz gerundet; bei 30 MHz liegt die erzeugte Frequenz dadurch höchstens %1 "
    "Hz daneben.");

std::string hertz(std::int64_t hz, Sprache sprache) { return zahlText(hz, sprache) + " Hz"; }

Meldung woertlich(std::string text) { return Meldung::woertlich(std::move(text)); }

std::string mitVorzeichen(std::string zahl, bool negativ) { return negativ ? zahl : "+" + zahl; }

bool leerzeichen(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

std::int32_t KalibrierDialog::Stand::vfo(std::int32_t x) const {
  return vfoFrequenz(x, zfEin, zfAddieren, zwischenfrequenz);
}

KalibrierDialog::Stand KalibrierDialog::standVon(const Abstimmung& a) {
  const VfoZustand& z = a.zustand();
  return {z.Taktfrequenz, z.Frequenz, a.zfEin(), z.ZfAddieren, z.Zwischenfrequenz};
}

KalibrierDialog::KalibrierDialog(const Abstimmung& abstimmung)
    : abstimmung_(abstimmung), stand_(standVon(abstimmung)) {}

void KalibrierDialog::artWaehlen(KalibrierArt art) {
  nachfuehren();
  art_ = art;
  verstellt_ = false;
}

void KalibrierDialog::eingabeSetzen(std::string text) {
  nachfuehren();
  eingabe_ = std::move(text);
  verstellt_ = false;
}

bool KalibrierDialog::nachfuehren() {
  const Stand jetzt = standVon(abstimmung_);
  if (jetzt == stand_) return false;
  stand_ = jetzt;
  if (!eingabeLeer()) verstellt_ = true;
  return true;
}

bool KalibrierDialog::eingabeLeer() const {
  for (const char c : eingabe_) {
    if (!leerzeichen(c)) return false;
  }
  return true;
}

KalibrierDialog::Ergebnis KalibrierDialog::rechnen() const {
  Ergebnis e;
  if (eingabeLeer()) return e;
  if (art_ == KalibrierArt::zaehler) {
    const auto gezaehlt = millihertzLesen(eingabe_);
    if (!gezaehlt) {
      e.warum = Meldung(kKeineZaehlung, {woertlich(eingabe_)});
      return e;
    }
    e.vorschlag = neuerTakt(stand_.takt, *gezaehlt, std::int64_t{stand_.vfo(stand_.skala)} * 1000);
  } else {
    const auto sender = zahlLesen(eingabe_);
    if (!sender || *sender <= 0) {
      e.warum = Meldung(kKeinSender, {woertlich(eingabe_)});
      return e;
    }
    // The station's VFO frequency unwrapped: one beyond the 32-bit range is
    // none the generator can be asked for, however near the dial it is.
    const std::int64_t vfoSender = std::int64_t{*sender} + stand_.vfo(0);
    if (vfoSender > INT32_MAX) {
      e.vorschlag = {KalibrierFehler::ausserhalb, 0};
      e.warum = Meldung(kSenderZuHoch);
      return e;
    }
    e.vorschlag = neuerTakt(stand_.takt, vfoSender, stand_.vfo(stand_.skala));
  }
  switch (e.vorschlag.fehler) {
    case KalibrierFehler::keiner:
      break;
    case KalibrierFehler::keineVfoFrequenz:
      e.warum = Meldung(kKeineVfoFrequenz);
      break;
    case KalibrierFehler::zuWeit:
      e.warum = Meldung(kZuWeit, {Meldung::zahl(kKalibrierGrenzePpm)});
      break;
    case KalibrierFehler::ausserhalb:
      e.warum = Meldung(kAusserhalb);
      break;
  }
  return e;
}

KalibrierAnzeige KalibrierDialog::anzeige(Sprache sprache) const {
  KalibrierAnzeige a;
  const std::string vfo = hertz(stand_.vfo(stand_.skala), sprache);
  if (art_ == KalibrierArt::zaehler) {
    a.anleitung = Meldung(kZaehlerAnleitung, {woertlich(vfo)}).in(sprache);
    a.eingabeText = uebersetzt(kZaehlerEingabe, sprache);
  } else {
    a.anleitung =
        Meldung(kSchwebungAnleitung, {woertlich(hertz(stand_.skala, sprache)), woertlich(vfo)})
            .in(sprache);
    a.eingabeText = uebersetzt(kSchwebungEingabe, sprache);
  }
  a.alterTakt = hertz(stand_.takt, sprache);

  Ergebnis e = rechnen();
  if (verstellt_) {
    e.vorschlag = {KalibrierFehler::keineVfoFrequenz, 0};
    e.warum = Meldung(kVerstellt, {woertlich(hertz(stand_.skala, sprache)), woertlich(vfo)});
  }
  const Taktvorschlag& v = e.vorschlag;
  a.okErlaubt = v.fehler == KalibrierFehler::keiner;
  a.neuerTakt = a.okErlaubt ? hertz(v.takt, sprache) : "-";
  const bool runter = v.takt < stand_.takt;
  a.aenderung =
      a.okErlaubt
          ? Meldung(kAenderung,
                    {woertlich(mitVorzeichen(hertz(v.aenderung(stand_.takt), sprache), runter)),
                     woertlich(mitVorzeichen(zahlText(v.ppm(stand_.takt), 3, sprache), runter))})
                .in(sprache)
          : "-";
  a.meldung = e.warum.in(sprache);
  const std::int64_t bezug = a.okErlaubt ? v.takt : stand_.takt;
  a.hinweis =
      Meldung(kHinweis, {woertlich(bezug > 0
                                       ? zahlText(rundungsfehler(bezug, kPruefFrequenz), 2, sprache)
                                       : "-")})
          .in(sprache);
  return a;
}

std::optional<std::int32_t> KalibrierDialog::annehmen() {
  if (nachfuehren() || verstellt_) return std::nullopt;
  const Ergebnis e = rechnen();
  if (e.vorschlag.fehler != KalibrierFehler::keiner) return std::nullopt;
  return static_cast<std::int32_t>(e.vorschlag.takt);
}
