// SPDX-License-Identifier: GPL-3.0-or-later
#include "generator/qt/generator_einstellung.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "tuning/abstimmung.h"

namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }
QString text(const Text& t) { return qt(uebersetzt(t)); }

}  // namespace

GeneratorEinstellung::GeneratorEinstellung(const Generatorwerte& werte, QWidget* parent)
    : QDialog(parent), modell_(werte), werte_(werte) {
  setWindowTitle(text(kGeneratorTitel));
  Baustein = new QComboBox(this);
  for (const std::string& name : modell_.anzeige().bausteine) Baustein->addItem(qt(name));
  for (std::size_t f = 0; f < kGeneratorFelder; ++f) {
    Felder[f] = new QLineEdit(qt(modell_.text(f)), this);
    Felder[f]->setMaxLength(kGeneratorEingabeLaenge);
  }
  auto* form = new QFormLayout;
  auto* bausteinText = new QLabel(text(kGeneratorBaustein), this);
  bausteinText->setBuddy(Baustein);
  form->addRow(bausteinText, Baustein);
  for (std::size_t f = kFeldTakt; f < kFeldBand0; ++f) {
    auto* beschriftung = new QLabel(qt(GeneratorDialog::feldText(f)), this);
    beschriftung->setBuddy(Felder[f]);
    form->addRow(beschriftung, Felder[f]);
  }

  auto* baender = new QGroupBox(text(kGeneratorBaender), this);
  auto* tabelle = new QGridLayout(baender);
  tabelle->addWidget(new QLabel(text(kGeneratorBand), baender), 0, 0);
  tabelle->addWidget(new QLabel(text(kGeneratorVoreinstellung), baender), 0, 1);
  tabelle->addWidget(new QLabel(text(kGeneratorZfAddieren), baender), 0, 2);
  for (std::size_t b = 0; b < kBaender.size(); ++b) {
    const int zeile = static_cast<int>(b) + 1;
    tabelle->addWidget(new QLabel(qt(GeneratorDialog::feldText(kFeldBand0 + b)), baender), zeile, 0);
    tabelle->addWidget(Felder[kFeldBand0 + b], zeile, 1);
    ZfAddieren[b] = new QCheckBox(baender);
    ZfAddieren[b]->setChecked(modell_.zfAddieren(b));
    tabelle->addWidget(ZfAddieren[b], zeile, 2, Qt::AlignHCenter);
  }

  Meldung = new QLabel(this);
  Meldung->setTextFormat(Qt::PlainText);  // it quotes what was typed
  Meldung->setWordWrap(true);
  QPalette rot = Meldung->palette();
  rot.setColor(QPalette::WindowText, QColor(176, 0, 0));
  Meldung->setPalette(rot);
  auto* hinweis = new QLabel(text(kGeneratorHinweis), this);
  hinweis->setWordWrap(true);

  auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  Ok = knoepfe->button(QDialogButtonBox::Ok);
  Ok->setText(text(kGeneratorOk));
  knoepfe->button(QDialogButtonBox::Cancel)->setText(text(kGeneratorAbbrechen));

  auto* spalte = new QVBoxLayout(this);
  spalte->addLayout(form);
  spalte->addWidget(baender);
  spalte->addWidget(Meldung);
  spalte->addWidget(hinweis);
  spalte->addWidget(knoepfe);

  // activated: the operator's choice only, not the one zeigen marks.
  connect(Baustein, &QComboBox::activated, this, [this](int eintrag) {
    modell_.bausteinWaehlen(eintrag);
    Felder[kFeldTakt]->setText(qt(modell_.text(kFeldTakt)));
    zeigen();
  });
  for (std::size_t f = 0; f < kGeneratorFelder; ++f) {
    connect(Felder[f], &QLineEdit::textChanged, this, [this, f](const QString& t) {
      modell_.textSetzen(f, t.toStdString());
      zeigen();
    });
  }
  for (std::size_t b = 0; b < kBaender.size(); ++b) {
    connect(ZfAddieren[b], &QCheckBox::toggled, this, [this, b](bool an) {
      modell_.zfAddierenSetzen(b, an);
      zeigen();
    });
  }
  connect(knoepfe, &QDialogButtonBox::accepted, this, &GeneratorEinstellung::accept);
  connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
  zeigen();
  Felder[kFeldTakt]->setFocus();
}

void GeneratorEinstellung::zeigen() {
  const GeneratorAnzeige a = modell_.anzeige();
  Baustein->setCurrentIndex(a.baustein);
  Meldung->setText(qt(a.meldung));
  Meldung->setVisible(!a.meldung.empty());
  Ok->setEnabled(a.okErlaubt);
}

void GeneratorEinstellung::accept() {
  const auto werte = modell_.annehmen();
  if (!werte) {
    zeigen();
    return;
  }
  werte_ = *werte;
  QDialog::accept();
}

void generatorEinstellen(QWidget* fenster, Abstimmung& abstimmung) {
  GeneratorEinstellung dialog(generatorwerte(abstimmung.zustand()), fenster);
  if (dialog.exec() != QDialog::Accepted) return;
  abstimmung.generatorSetzen(dialog.werte());
}
