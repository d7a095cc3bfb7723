// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/beenden.h"

#include "settings/cfg_schreiben.h"
#include "tuning/vfo_zustand.h"
#include "ui/kontroll_kaestchen.h"
#include "ui/radio_gruppe.h"
#include "ui/tform1.h"

void cfg_write(TForm1& form, VfoZustand& z) {
  z.ZfEin = form.CheckBox1->isChecked() ? 1 : 0;
  cfgSchreiben(z.CfgDatei, cfgInhalt(z, form.RadioGroup3->ItemIndex(),
                                     form.RadioGroup2->ItemIndex(),
                                     form.RadioGroup1->ItemIndex(),
                                     form.RadioGroup4->ItemIndex()));
}

void Button4Click(TForm1& form, VfoZustand& z) {
  cfg_write(form, z);
  form.close();
}
