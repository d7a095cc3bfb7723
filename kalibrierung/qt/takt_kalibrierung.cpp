// SPDX-License-Identifier: GPL-3.0-or-later
#include "kalibrierung/qt/takt_kalibrierung.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "fenster/qt/klartext.h"

#include "tuning/abstimmung.h"

namespace {

// Often enough that a retuned VFO shows before the operator reads it off.
constexpr int kNachsehenMs = 100;

QString qt(const std::string& text) { return QString::fromStdString(text); }
QString text(const Text& t) { return qt(uebersetzt(t)); }

}  // namespace

TaktKalibrierung::TaktKalibrierung(const Abstimmung& abstimmung, QWidget* parent)
    : QDialog(parent), modell_(abstimmung) {
  setWindowTitle(text(kKalibrierTitel));
  Zaehler = new QRadioButton(text(kKalibrierZaehler), this);
  Schwebung = new QRadioButton(text(kKalibrierSchwebung), this);
  Zaehler->setChecked(true);
  Anleitung = klartext(new QLabel(this));
  Anleitung->setWordWrap(true);
  EingabeText = klartext(new QLabel(this));
  Eingabe = new QLineEdit(this);
  Eingabe->setMaxLength(kKalibrierEingabeLaenge);
  EingabeText->setBuddy(Eingabe);
  AlterTakt = klartext(new QLabel(this));
  NeuerTakt = klartext(new QLabel(this));
  Aenderung = klartext(new QLabel(this));
  Meldung = klartext(new QLabel(this));
  Meldung->setWordWrap(true);
  QPalette rot = Meldung->palette();
  rot.setColor(QPalette::WindowText, QColor(176, 0, 0));
  Meldung->setPalette(rot);
  Hinweis = klartext(new QLabel(this));
  Hinweis->setWordWrap(true);

  auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  Ok = knoepfe->button(QDialogButtonBox::Ok);
  Ok->setText(text(kKalibrierOk));
  knoepfe->button(QDialogButtonBox::Cancel)->setText(text(kKalibrierAbbrechen));

  auto* form = new QFormLayout;
  form->addRow(EingabeText, Eingabe);
  form->addRow(text(kKalibrierAlterTakt), AlterTakt);
  form->addRow(text(kKalibrierNeuerTakt), NeuerTakt);
  form->addRow(text(kKalibrierAenderung), Aenderung);
  auto* spalte = new QVBoxLayout(this);
  spalte->addWidget(Zaehler);
  spalte->addWidget(Schwebung);
  spalte->addWidget(Anleitung);
  spalte->addLayout(form);
  spalte->addWidget(Meldung);
  spalte->addWidget(Hinweis);
  spalte->addWidget(knoepfe);

  connect(Zaehler, &QRadioButton::toggled, this, [this] {
    modell_.artWaehlen(Zaehler->isChecked() ? KalibrierArt::zaehler : KalibrierArt::schwebung);
    zeigen();
  });
  connect(Eingabe, &QLineEdit::textChanged, this, [this](const QString& text) {
    modell_.eingabeSetzen(text.toStdString());
    zeigen();
  });
  connect(knoepfe, &QDialogButtonBox::accepted, this, &TaktKalibrierung::accept);
  connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(&nachsehen_, &QTimer::timeout, this, [this] {
    if (modell_.nachfuehren()) zeigen();
  });
  nachsehen_.start(kNachsehenMs);
  setMinimumWidth(fontMetrics().averageCharWidth() * 70);
  zeigen();
  Eingabe->setFocus();
}

void TaktKalibrierung::zeigen() {
  const KalibrierAnzeige a = modell_.anzeige();
  Anleitung->setText(qt(a.anleitung));
  EingabeText->setText(qt(a.eingabeText));
  AlterTakt->setText(qt(a.alterTakt));
  NeuerTakt->setText(qt(a.neuerTakt));
  Aenderung->setText(qt(a.aenderung));
  Meldung->setText(qt(a.meldung));
  Meldung->setVisible(!a.meldung.empty());
  Hinweis->setText(qt(a.hinweis));
  Ok->setEnabled(a.okErlaubt);
}

void TaktKalibrierung::accept() {
  const auto takt = modell_.annehmen();
  if (!takt) {
    zeigen();
    return;
  }
  neuerTakt_ = *takt;
  QDialog::accept();
}

void taktKalibrieren(QWidget* fenster, Abstimmung& abstimmung) {
  TaktKalibrierung dialog(abstimmung, fenster);
  if (dialog.exec() != QDialog::Accepted) return;
  abstimmung.taktSetzen(dialog.neuerTakt());
}
