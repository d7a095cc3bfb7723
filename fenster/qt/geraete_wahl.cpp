// SPDX-License-Identifier: GPL-3.0-or-later
#include "fenster/qt/geraete_wahl.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "fenster/geraete_wahl.h"

namespace {

// Lays out the device dialog and keeps it in step with a GeraeteWahlModell, which is held by
// reference and must outlive it. A choice or typed name goes to the model first; zeigen then
// copies the model's name, OK state and reason back into the widgets. The list is refilled by
// listeZeigen, at construction and on refresh.
QString text(const Text& t) { return QString::fromStdString(uebersetzt(t)); }

}  // namespace

GeraeteWahl::GeraeteWahl(GeraeteWahlModell& modell, QWidget* parent) : QDialog(parent), modell_(modell) {
  setWindowTitle(text(kWahlTitel));
  Port = new QComboBox(this);
  for (int i = 0; i < kAnzahlPorts; ++i) Port->addItem(QString::fromStdString(GeraeteWahlModell::portText(i)));
  // Set before the signal is connected, so showing the model's port does not count as choosing it.
  Port->setCurrentIndex(modell_.portIndex());
  Liste = new QListWidget(this);
  Aktualisieren = new QPushButton(text(kWahlAktualisieren), this);
  // Push buttons in a dialog are auto-default, so Enter with the focus here would refresh the list
  // instead of confirming.
  Aktualisieren->setAutoDefault(false);
  Pfad = new QLineEdit(this);
  // The reason carries the name as the user typed it.
  Grund = new QLabel(this);
  Grund->setTextFormat(Qt::PlainText);
  Grund->setWordWrap(true);
  auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  Ok = knoepfe->button(QDialogButtonBox::Ok);
  Ok->setText(text(kWahlOk));
  knoepfe->button(QDialogButtonBox::Cancel)->setText(text(kWahlAbbrechen));

  auto* kopf = new QHBoxLayout;
  kopf->addWidget(new QLabel(text(kWahlGefunden), this), 1);
  kopf->addWidget(Aktualisieren);
  auto* form = new QFormLayout;
  form->addRow(text(kWahlPort), Port);
  form->addRow(text(kWahlGeraet), Pfad);
  auto* spalte = new QVBoxLayout(this);
  spalte->addLayout(kopf);
  spalte->addWidget(Liste);
  spalte->addLayout(form);
  spalte->addWidget(Grund);
  spalte->addWidget(knoepfe);
  resize(520, 320);

  connect(Port, &QComboBox::currentIndexChanged, this, [this](int i) {
    modell_.portWaehlen(i);
    zeigen();
  });
  connect(Liste, &QListWidget::currentRowChanged, this, [this](int zeile) {
    modell_.zeileWaehlen(zeile);
    zeigen();
  });
  connect(Liste, &QListWidget::itemDoubleClicked, this, &GeraeteWahl::accept);
  // textEdited comes only from the user's typing, not from setText, so the name zeigen writes does
  // not run back into the model.
  connect(Pfad, &QLineEdit::textEdited, this, [this](const QString& name) {
    modell_.nameAendern(name.toStdString());
    zeigen();
  });
  connect(Aktualisieren, &QPushButton::clicked, this, [this] {
    modell_.aktualisieren();
    listeZeigen();
  });
  connect(knoepfe, &QDialogButtonBox::accepted, this, &GeraeteWahl::accept);
  connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

  listeZeigen();
  zeigen();
  // The list first: picking the adapter is what the dialog is for.
  if (Liste->isEnabled()) {
    Liste->setFocus();
  } else {
    Pfad->setFocus();
  }
}

void GeraeteWahl::accept() {
  // On refusal the dialog stays open, and zeigen brings up the model's reason.
  if (modell_.bestaetigen()) {
    QDialog::accept();
    return;
  }
  // The name to mend or type anew.
  zeigen();
  Pfad->setFocus();
  Pfad->selectAll();
}

void GeraeteWahl::listeZeigen() {
  // Clearing and filling can change the current row; unblocked, that would reach zeileWaehlen as
  // if the user had picked a row.
  const QSignalBlocker still(Liste);
  Liste->clear();
  for (const std::string& zeile : modell_.zeilen()) Liste->addItem(QString::fromStdString(zeile));
  Liste->setEnabled(modell_.listeWaehlbar());
}

void GeraeteWahl::zeigen() {
  const QString name = QString::fromStdString(modell_.name());
  // Setting an equal text would still move the cursor to the end, which would disturb typing in
  // the middle of a name.
  if (Pfad->text() != name) Pfad->setText(name);
  Ok->setEnabled(modell_.okFrei());
  Grund->setText(QString::fromStdString(modell_.grund()));
  // Hidden while empty, the label takes no room in the layout.
  Grund->setVisible(!Grund->text().isEmpty());
}
