// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kontroll_kaestchen.h"

#include "ui/fehlerrahmen.h"

KontrollKaestchen::KontrollKaestchen(const QString& text, QWidget* parent) : QCheckBox(text, parent) {
  // clicked: the operator's changes only (mouse, space bar, click()).
  connect(this, &QCheckBox::clicked, this, [this] {
    if (OnClick) imFehlerrahmen(window(), OnClick);
  });
}

void KontrollKaestchen::setChecked(bool an) {
  if (an == isChecked()) return;
  QCheckBox::setChecked(an);
  if (OnClick) OnClick();
}
