// SPDX-License-Identifier: GPL-3.0-or-later
#include "fenster/qt/geraete_wahl.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "fenster/geraete_wahl.h"

namespace {

QString text(const Text& t) { return QString::fromStdString(uebersetzt(t)); }

}  // namespace

GeraeteWahl::GeraeteWahl(const std::vector<GeraetEintrag>& geraete, const QStringList& pfade,
                         int portIndex, QWidget* parent)
    : QDialog(parent), geraete_(geraete) {
  setWindowTitle(text(kWahlTitel));
  Port = new QComboBox(this);
  for (int i = 0; i < pfade.size(); ++i) Port->addItem(QStringLiteral("COM %1").arg(i + 1));
  Liste = new QListWidget(this);
  for (const GeraetEintrag& g : geraete_) Liste->addItem(QString::fromStdString(eintragText(g)));
  if (geraete_.empty()) {
    Liste->addItem(text(kWahlKeine));
    Liste->setEnabled(false);
  }
  Pfad = new QLineEdit(this);
  auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  knoepfe->button(QDialogButtonBox::Ok)->setText(text(kWahlOk));
  knoepfe->button(QDialogButtonBox::Cancel)->setText(text(kWahlAbbrechen));

  auto* form = new QFormLayout;
  form->addRow(text(kWahlPort), Port);
  form->addRow(text(kWahlGeraet), Pfad);
  auto* spalte = new QVBoxLayout(this);
  spalte->addWidget(new QLabel(text(kWahlGefunden), this));
  spalte->addWidget(Liste);
  spalte->addLayout(form);
  spalte->addWidget(knoepfe);
  resize(520, 300);

  connect(Port, &QComboBox::currentIndexChanged, this,
          [this, pfade](int i) { Pfad->setText(pfade.value(i)); });
  connect(Liste, &QListWidget::currentRowChanged, this, [this](int zeile) {
    if (zeile >= 0 && static_cast<std::size_t>(zeile) < geraete_.size()) {
      Pfad->setText(QString::fromStdString(geraete_[static_cast<std::size_t>(zeile)].zuordnung()));
    }
  });
  connect(Liste, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
  connect(Pfad, &QLineEdit::textChanged, this, [knoepfe](const QString& text) {
    knoepfe->button(QDialogButtonBox::Ok)->setEnabled(!text.trimmed().isEmpty());
  });
  connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

  Port->setCurrentIndex(portIndex >= 0 && portIndex < pfade.size() ? portIndex : 0);
  Pfad->setText(pfade.value(Port->currentIndex()));
  // The list first: picking the adapter is what the dialog is for.
  if (Liste->isEnabled()) {
    Liste->setFocus();
  } else {
    Pfad->setFocus();
  }
}

int GeraeteWahl::portIndex() const { return Port->currentIndex(); }

QString GeraeteWahl::pfad() const { return Pfad->text().trimmed(); }
