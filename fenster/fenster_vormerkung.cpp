// SPDX-License-Identifier: GPL-3.0-or-later
#include "fenster/fenster_vormerkung.h"

namespace {

// Keeps what is shown before a window is bound and replays it in anbinden; afterwards the methods
// forward to the window. Each setting has one slot, so a later call replaces an earlier one, while
// over-limit messages are counted. A group's number serves as array index and must stay below
// kGruppen.
std::size_t stelle(Gruppe g) { return static_cast<std::size_t>(g); }

}  // namespace

void FensterVormerkung::anbinden(Bedienfeld& fenster) {
  // An empty optional means the value was never shown, which a stored 0 could not express.
  if (skala_) fenster.skalaZeigen(*skala_);
  if (vfo_) fenster.vfoZeigen(*vfo_);
  if (zfKnopf_) fenster.zfKnopfTextSetzen(*zfKnopf_);
  if (titel_) fenster.titelSetzen(*titel_);
  for (std::size_t g = 0; g < kGruppen; ++g) {
    if (auswahl_[g]) fenster.auswahlZeigen(static_cast<Gruppe>(g), *auswahl_[g]);
    if (freigegeben_[g]) fenster.gruppeFreigeben(static_cast<Gruppe>(g));
  }
  if (zfSchalter_) fenster.zfSchalterZeigen(*zfSchalter_);
  if (port_) fenster.portZeigen(port_->first, port_->second);
  // Set after the stored state is replayed but before the messages: a call arriving during one of
  // them then goes straight to the window, and ueberGrenze_ can no longer grow while the loop
  // counts it down.
  fenster_ = &fenster;
  for (; ueberGrenze_ > 0; --ueberGrenze_) fenster.ueberGrenzeMelden();
  // Comes last so that the window has received everything else before it is told to close.
  if (schliessen_) fenster.schliessen();
}

void FensterVormerkung::skalaZeigen(std::int32_t frequenz) {
  if (fenster_) return fenster_->skalaZeigen(frequenz);
  skala_ = frequenz;
}

void FensterVormerkung::vfoZeigen(std::int32_t vfoFrequenz) {
  if (fenster_) return fenster_->vfoZeigen(vfoFrequenz);
  vfo_ = vfoFrequenz;
}

void FensterVormerkung::zfKnopfTextSetzen(const Meldung& text) {
  if (fenster_) return fenster_->zfKnopfTextSetzen(text);
  zfKnopf_ = text;
}

void FensterVormerkung::titelSetzen(const std::string& text) {
  if (fenster_) return fenster_->titelSetzen(text);
  titel_ = text;
}

void FensterVormerkung::auswahlZeigen(Gruppe gruppe, int index) {
  if (fenster_) return fenster_->auswahlZeigen(gruppe, index);
  auswahl_[stelle(gruppe)] = index;
}

void FensterVormerkung::gruppeFreigeben(Gruppe gruppe) {
  if (fenster_) return fenster_->gruppeFreigeben(gruppe);
  freigegeben_[stelle(gruppe)] = true;
}

void FensterVormerkung::zfSchalterZeigen(bool an) {
  if (fenster_) return fenster_->zfSchalterZeigen(an);
  zfSchalter_ = an;
}

// Counted, not flagged: three calls before binding give three messages.
void FensterVormerkung::ueberGrenzeMelden() {
  if (fenster_) return fenster_->ueberGrenzeMelden();
  ++ueberGrenze_;
}

std::string FensterVormerkung::eingabe(const Text& titel, const Text& frage,
                                       const std::string& vorgabe) {
  return fenster_ ? fenster_->eingabe(titel, frage, vorgabe) : vorgabe;
}

void FensterVormerkung::schliessen() {
  if (fenster_) return fenster_->schliessen();
  schliessen_ = true;
}

void FensterVormerkung::portZeigen(bool offen, const Meldung& text) {
  if (fenster_) return fenster_->portZeigen(offen, text);
  port_.emplace(offen, text);
}
