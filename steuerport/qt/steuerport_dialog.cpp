// SPDX-License-Identifier: GPL-3.0-or-later
#include "steuerport/qt/steuerport_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "fenster/qt/klartext.h"
#include "steuerport/steuerport_bedienung.h"

namespace {

QString text(const Text& t) { return QString::fromStdString(uebersetzt(t)); }

}  // namespace

SteuerportDialog::SteuerportDialog(SteuerportWahl& wahl, QWidget* parent)
    : QDialog(parent), wahl_(wahl) {
  setWindowTitle(text(kSteuerportTitel));
  An = new QCheckBox(text(kSteuerportAn), this);
  An->setChecked(wahl.an());
  auto* erklaerung = new QLabel(text(kSteuerportErklaerung), this);
  erklaerung->setWordWrap(true);

  Adresse = new QComboBox(this);
  for (const SteuerportWahl::Adresse& a : wahl.adressen()) {
    Adresse->addItem(QString::fromStdString(a.text.wortlaut()));
  }
  Adresse->setCurrentIndex(wahl.adresse());
  Warnung = new QLabel(text(kSteuerportWarnung), this);
  Warnung->setWordWrap(true);
  QPalette rot = Warnung->palette();
  rot.setColor(QPalette::WindowText, QColor(176, 0, 0));
  Warnung->setPalette(rot);

  Port = new QSpinBox(this);
  Port->setRange(1, 65535);
  Port->setValue(wahl.port());
  Zustand = klartext(new QLabel(this));
  Zustand->setWordWrap(true);

  auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  knoepfe->button(QDialogButtonBox::Ok)->setText(text(kSteuerportOk));
  knoepfe->button(QDialogButtonBox::Cancel)->setText(text(kSteuerportAbbrechen));

  auto* form = new QFormLayout;
  form->addRow(text(kSteuerportAdresse), Adresse);
  form->addRow(QString(), Warnung);
  form->addRow(text(kSteuerportPort), Port);
  form->addRow(text(kSteuerportZustand), Zustand);
  auto* spalte = new QVBoxLayout(this);
  spalte->addWidget(An);
  spalte->addWidget(erklaerung);
  spalte->addLayout(form);
  spalte->addWidget(knoepfe);
  setMinimumWidth(fontMetrics().averageCharWidth() * 70);

  connect(An, &QCheckBox::toggled, this, [this](bool an) {
    wahl_.anSetzen(an);
    freigeben();
  });
  connect(Adresse, &QComboBox::currentIndexChanged, this, [this](int index) {
    wahl_.adresseWaehlen(index);
    freigeben();
  });
  connect(Port, &QSpinBox::valueChanged, this,
          [this](int port) { wahl_.portSetzen(static_cast<std::uint16_t>(port)); });
  connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
  freigeben();
}

void SteuerportDialog::freigeben() {
  Adresse->setEnabled(wahl_.felderFrei());
  Port->setEnabled(wahl_.felderFrei());
  Warnung->setVisible(wahl_.warnen());
}

void SteuerportDialog::zustandZeigen(const QString& text) { Zustand->setText(text); }
