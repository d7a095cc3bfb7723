// SPDX-License-Identifier: GPL-3.0-or-later
#include "fenster/qt/radio_gruppe.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <algorithm>

#include "fenster/qt/fehlerrahmen.h"

namespace {
constexpr int kEinzug = 8;
}

RadioGruppe::RadioGruppe(const QString& titel, const QStringList& eintraege, QWidget* parent)
    : QGroupBox(titel, parent), knoepfe_(new QButtonGroup(this)) {
  for (int i = 0; i < eintraege.size(); ++i) knoepfe_->addButton(new QRadioButton(eintraege[i], this), i);
  connect(knoepfe_, &QButtonGroup::idClicked, this, &RadioGruppe::bedienerWahl);
}

QRadioButton* RadioGruppe::item(int index) const {
  return static_cast<QRadioButton*>(knoepfe_->button(index));
}

int RadioGruppe::count() const { return static_cast<int>(knoepfe_->buttons().size()); }

void RadioGruppe::setItemIndex(int index) {
  index = std::clamp(index, -1, count() - 1);
  if (index != index_) anhaken(index);
}

void RadioGruppe::anhaken(int index) {
  index_ = index;
  if (index >= 0) {
    item(index)->setChecked(true);
    return;
  }
  // An exclusive group refuses to uncheck its last checked item.
  if (QAbstractButton* an = knoepfe_->checkedButton()) {
    knoepfe_->setExclusive(false);
    an->setChecked(false);
    knoepfe_->setExclusive(true);
  }
}

// The click has already checked the item; only a change of selection counts.
void RadioGruppe::bedienerWahl(int index) {
  if (index == index_) return;
  index_ = index;
  if (OnClick) imFehlerrahmen(window(), [this, index] { OnClick(index); });
}

void RadioGruppe::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  anordnen();
}

// The height inside the frame is shared out equally, the rest of the division
// half above the first item; the items start 8 pixels from the left edge.
void RadioGruppe::anordnen() {
  const int n = count();
  if (n == 0) return;
  const QRect innen = contentsRect();
  const int hoehe = innen.height() / n;
  const int oben = innen.top() + (innen.height() % n) / 2;
  for (int i = 0; i < n; ++i)
    item(i)->setGeometry(kEinzug, oben + i * hoehe, innen.right() - kEinzug, hoehe);
}
