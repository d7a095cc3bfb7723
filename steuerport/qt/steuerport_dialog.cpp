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

namespace {

const QString kDieserRechner = QStringLiteral("127.0.0.1");
const QString kAlleNetze = QStringLiteral("0.0.0.0");

// The any-addresses as rigctldAdresse writes them.
bool ueberall(const QString& adresse) {
  return adresse == kAlleNetze || adresse == QLatin1String("::");
}

}  // namespace

SteuerportDialog::SteuerportDialog(bool an, const QString& adresse, quint16 port, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(tr("Steuerport (rigctld)"));
  An = new QCheckBox(tr("Steuerport &einschalten"), this);
  An->setChecked(an);
  auto* erklaerung = new QLabel(
      tr("Stationsprogramme wie WSJT-X, fldigi oder gpredict stimmen den VFO dann über "
         "Hamlibs \"NET rigctl\" (Modell 2) ab. Die Einstellung gilt sofort und bei jedem "
         "weiteren Start."),
      this);
  erklaerung->setWordWrap(true);

  Adresse = new QComboBox(this);
  Adresse->addItem(tr("Nur dieser Rechner (127.0.0.1)"), kDieserRechner);
  Adresse->addItem(tr("Alle Netze (0.0.0.0)"), kAlleNetze);
  if (adresse.isEmpty() || adresse == kDieserRechner || adresse == QLatin1String("localhost")) {
    Adresse->setCurrentIndex(0);
  } else if (adresse == kAlleNetze) {
    Adresse->setCurrentIndex(1);
  } else {
    Adresse->addItem(adresse, adresse);
    Adresse->setCurrentIndex(2);
  }
  Warnung = new QLabel(tr("Achtung: Jeder, der diesen Rechner über ein Netz erreicht, kann den "
                          "VFO dann abstimmen. Das Protokoll kennt keine Anmeldung."),
                       this);
  Warnung->setWordWrap(true);
  QPalette rot = Warnung->palette();
  rot.setColor(QPalette::WindowText, QColor(176, 0, 0));
  Warnung->setPalette(rot);

  Port = new QSpinBox(this);
  Port->setRange(1, 65535);
  Port->setValue(port);
  Zustand = new QLabel(this);
  Zustand->setWordWrap(true);

  auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  knoepfe->button(QDialogButtonBox::Ok)->setText(tr("OK"));
  knoepfe->button(QDialogButtonBox::Cancel)->setText(tr("Abbrechen"));

  auto* form = new QFormLayout;
  form->addRow(tr("&Adresse:"), Adresse);
  form->addRow(QString(), Warnung);
  form->addRow(tr("&Port:"), Port);
  form->addRow(tr("Zustand:"), Zustand);
  auto* spalte = new QVBoxLayout(this);
  spalte->addWidget(An);
  spalte->addWidget(erklaerung);
  spalte->addLayout(form);
  spalte->addWidget(knoepfe);
  setMinimumWidth(fontMetrics().averageCharWidth() * 70);

  connect(An, &QCheckBox::toggled, this, [this] { freigeben(); });
  connect(Adresse, &QComboBox::currentIndexChanged, this, [this] { freigeben(); });
  connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
  freigeben();
}

void SteuerportDialog::freigeben() {
  Adresse->setEnabled(An->isChecked());
  Port->setEnabled(An->isChecked());
  Warnung->setVisible(ueberall(adresse()));
}

bool SteuerportDialog::an() const { return An->isChecked(); }

QString SteuerportDialog::adresse() const { return Adresse->currentData().toString(); }

quint16 SteuerportDialog::port() const { return static_cast<quint16>(Port->value()); }

void SteuerportDialog::zustandZeigen(const QString& text) { Zustand->setText(text); }
