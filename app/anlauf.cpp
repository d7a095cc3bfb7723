// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/anlauf.h"

#include <cstdint>

#include "serial/sendeleitung.h"
#include "serial/serial_port.h"
#include "settings/cfg_lesen.h"
#include "settings/cfg_tabelle.h"
#include "tuning/frequenztext.h"
#include "tuning/tabellen.h"
#include "tuning/vfo_zustand.h"
#include "tuning/vorgaben.h"
#include "ui/kontroll_kaestchen.h"
#include "ui/radio_gruppe.h"
#include "ui/tform1.h"

namespace {

void vorgabenAnwenden(TForm1& form, VfoZustand& z) {
  z.Frequenz = kVorgabeFrequenz;
  z.Endfrequenz = kVorgabeEndfrequenz;
  z.Taktfrequenz = kVorgabeTaktfrequenz;
  z.Zwischenfrequenz = kVorgabeZwischenfrequenz;
  for (std::size_t b = 0; b < kBaender.size(); ++b) z.Bandfrequenz[b] = kBaender[b].vorgabe;
  z.ZfEin = kVorgabeZfEin;
  form.CheckBox1->setChecked(true);
  // Step, IF sign and IF mask come before the selections, so that the band
  // choice below already sees the mask: the first start without a file then
  // sends the same frequency as every later start.
  z.Schrittweite = kVorgabeSchrittweite;
  z.ZfAddieren = kVorgabeZfAddieren;
  z.ZfAddition = kVorgabeZfAddition;
  form.RadioGroup1->setItemIndex(kVorgabeSchrittIndex);
  form.RadioGroup2->setItemIndex(kVorgabeBandIndex);
  form.RadioGroup3->setItemIndex(kVorgabePortIndex);
  form.RadioGroup4->setItemIndex(kVorgabeGeschwindigkeitIndex);
}

void einstellungenLesen(TForm1& form, VfoZustand& z) {
  auto zeile = [&z](CfgZeile nr, std::int32_t& ziel) {
    read_cfg_line(z.CfgDatei, ziel, kCfgZeilen[nr].fallback);
  };
  zeile(kCfgStartfrequenz, z.Startfrequenz);
  zeile(kCfgEndfrequenz, z.Endfrequenz);
  zeile(kCfgTaktfrequenz, z.Taktfrequenz);
  zeile(kCfgZwischenfrequenz, z.Zwischenfrequenz);
  for (std::size_t b = 0; b < kBaender.size(); ++b) {
    zeile(static_cast<CfgZeile>(kCfgBandfrequenz0 + b), z.Bandfrequenz[b]);
  }
  zeile(kCfgZfEin, z.ZfEin);
  form.CheckBox1->setChecked(z.ZfEin == 1);
  zeile(kCfgZfAddition, z.ZfAddition);
  zeile(kCfgComport, z.LeseWert);
  // 32-bit arithmetic, wrapping like every other sum of the program: the
  // lowest value turns into the highest index, COM4, where a plain int
  // subtraction would overflow.
  form.RadioGroup3->setItemIndex(
      static_cast<std::int32_t>(static_cast<std::uint32_t>(z.LeseWert) - 1u));
  zeile(kCfgBandschalter, z.LeseWert);
  form.RadioGroup2->setItemIndex(z.LeseWert);
  form.abstimmung().RG2wert();
  zeile(kCfgSchrittweite, z.LeseWert);
  form.RadioGroup1->setItemIndex(z.LeseWert);
  form.abstimmung().RG1wert();
  zeile(kCfgDatenrate, z.Datenrate);
  form.RadioGroup4->setItemIndex(z.Datenrate);
  z.Frequenz = z.Startfrequenz;
}

}  // namespace

void FormCreate(TForm1& form, VfoZustand& z, Sendeleitung& port) {
  form.move(1, 1);
  z.CfgDatei.zuweisen(kCfgDateiname);
  if (z.CfgDatei.oeffnenLesen() == 0) {
    einstellungenLesen(form, z);
  } else {
    vorgabenAnwenden(form, z);
  }
  form.skalaTextSetzen(skalaText(z.Frequenz));
  form.zfKnopfTextSetzen(zfKnopfText(z.Zwischenfrequenz));
  form.RadioGroup3->setEnabled(true);
  form.RadioGroup4->setEnabled(true);
  PortSetzen(form, z, port);
  form.setWindowTitle(QString::fromStdString(
      fenstertitel(form.RadioGroup3->ItemIndex(), z.Baudrate)));
  form.abstimmung().frequenzausgabe(z.Frequenz);
}

void PortSetzen(TForm1& form, VfoZustand& z, Sendeleitung& port) {
  const int index = form.RadioGroup3->ItemIndex();
  z.Baudrate = baudrateFuerIndex(form.RadioGroup4->ItemIndex());
  port.einrichten(index, z.Baudrate);
  form.setWindowTitle(QString::fromStdString(fenstertitel(index, z.Baudrate)));
}
