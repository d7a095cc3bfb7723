// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/takt_kalibrierung.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "tuning/abstimmung.h"
#include "tuning/abstimmwort.h"
#include "tuning/zahleingabe.h"

namespace {

constexpr double kPruefFrequenz = 30e6;  // the top of the 10 m band, roughly

QString hertz(std::int64_t hz) { return QLocale().toString(static_cast<qlonglong>(hz)) + " Hz"; }

QString mitVorzeichen(const QString& zahl, bool negativ) {
  return negativ ? zahl : QStringLiteral("+") + zahl;
}

}  // namespace

TaktKalibrierung::TaktKalibrierung(std::int32_t takt, std::int32_t skala,
                                   std::function<std::int32_t(std::int32_t)> vfo, QWidget* parent)
    : QDialog(parent), takt_(takt), skala_(skala), vfo_(std::move(vfo)) {
  setWindowTitle(tr("Referenztakt kalibrieren"));
  Zaehler = new QRadioButton(tr("&Frequenzzähler am VFO-Ausgang"), this);
  Schwebung = new QRadioButton(tr("&Schwebungsnull mit einem Sender bekannter Frequenz"), this);
  Zaehler->setChecked(true);
  Anleitung = new QLabel(this);
  Anleitung->setWordWrap(true);
  EingabeText = new QLabel(this);
  Eingabe = new QLineEdit(this);
  Eingabe->setMaxLength(32);
  EingabeText->setBuddy(Eingabe);
  AlterTakt = new QLabel(hertz(takt_), this);
  NeuerTakt = new QLabel(this);
  Aenderung = new QLabel(this);
  Meldung = new QLabel(this);
  Meldung->setWordWrap(true);
  QPalette rot = Meldung->palette();
  rot.setColor(QPalette::WindowText, QColor(176, 0, 0));
  Meldung->setPalette(rot);
  Hinweis = new QLabel(this);
  Hinweis->setWordWrap(true);

  auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  Ok = knoepfe->button(QDialogButtonBox::Ok);
  Ok->setText(tr("OK"));
  knoepfe->button(QDialogButtonBox::Cancel)->setText(tr("Abbrechen"));

  auto* form = new QFormLayout;
  form->addRow(EingabeText, Eingabe);
  form->addRow(tr("Alter Takt:"), AlterTakt);
  form->addRow(tr("Neuer Takt:"), NeuerTakt);
  form->addRow(tr("Änderung:"), Aenderung);
  auto* spalte = new QVBoxLayout(this);
  spalte->addWidget(Zaehler);
  spalte->addWidget(Schwebung);
  spalte->addWidget(Anleitung);
  spalte->addLayout(form);
  spalte->addWidget(Meldung);
  spalte->addWidget(Hinweis);
  spalte->addWidget(knoepfe);

  connect(Zaehler, &QRadioButton::toggled, this, [this] { artGewechselt(); });
  connect(Eingabe, &QLineEdit::textChanged, this, [this] { rechnen(); });
  connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
  setMinimumWidth(fontMetrics().averageCharWidth() * 70);
  artGewechselt();
  Eingabe->setFocus();
}

void TaktKalibrierung::artGewechselt() {
  const QString vfo = hertz(vfo_(skala_));
  if (Zaehler->isChecked()) {
    Anleitung->setText(tr("Den Zähler an den VFO-Ausgang anschließen. Der VFO soll jetzt %1 "
                          "abgeben; was der Zähler anzeigt, hier eingeben.")
                           .arg(vfo));
    EingabeText->setText(tr("&Gezählt (Hz):"));
  } else {
    Anleitung->setText(tr("Die Skala so stellen, dass der Sender auf Schwebungsnull liegt (jetzt "
                          "%1, VFO %2), dann die Frequenz des Senders eingeben.")
                           .arg(hertz(skala_), vfo));
    EingabeText->setText(tr("S&ender (Hz):"));
  }
  rechnen();
}

void TaktKalibrierung::rechnen() {
  vorschlag_ = {KalibrierFehler::keineVfoFrequenz, 0};
  const QString text = Eingabe->text();
  QString warum;
  if (Zaehler->isChecked()) {
    const auto gezaehlt = millihertzLesen(text.toStdString());
    if (gezaehlt) {
      vorschlag_ = ::neuerTakt(takt_, *gezaehlt, std::int64_t{vfo_(skala_)} * 1000);
    } else if (!text.trimmed().isEmpty()) {
      warum = tr("\"%1\" ist keine Frequenz in Hz (Ziffern, höchstens drei Nachkommastellen).")
                  .arg(text);
    }
  } else {
    const auto sender = zahlLesen(text.toStdString());
    if (sender && *sender > 0) {
      vorschlag_ = ::neuerTakt(takt_, vfo_(*sender), vfo_(skala_));
    } else if (!text.trimmed().isEmpty()) {
      warum = tr("\"%1\" ist keine Frequenz in ganzen Hz.").arg(text);
    }
  }
  const bool gut = vorschlag_.fehler == KalibrierFehler::keiner;
  if (!text.trimmed().isEmpty() && warum.isEmpty()) {
    switch (vorschlag_.fehler) {
      case KalibrierFehler::keiner:
        break;
      case KalibrierFehler::keineVfoFrequenz:
        warum = tr("Die VFO-Frequenz ist 0 Hz oder kleiner; daran lässt sich nichts messen.");
        break;
      case KalibrierFehler::zuWeit:
        warum = tr("Das ändert den Takt um mehr als %1 ppm: eher ein Tippfehler als ein "
                   "Oszillator. Die Eingabe prüfen.")
                    .arg(kKalibrierGrenzePpm);
        break;
      case KalibrierFehler::ausserhalb:
        warum = tr("Der neue Takt läge außerhalb von 1 bis 2147483647 Hz.");
        break;
    }
  }
  NeuerTakt->setText(gut ? hertz(vorschlag_.takt) : QStringLiteral("-"));
  Aenderung->setText(
      gut ? tr("%1 (%2 ppm)")
                .arg(mitVorzeichen(hertz(vorschlag_.aenderung(takt_)), vorschlag_.takt < takt_),
                     mitVorzeichen(QLocale().toString(vorschlag_.ppm(takt_), 'f', 3),
                                   vorschlag_.takt < takt_))
          : QStringLiteral("-"));
  Meldung->setText(warum);
  Meldung->setVisible(!warum.isEmpty());
  const std::int64_t bezug = gut ? vorschlag_.takt : takt_;
  Hinweis->setText(
      tr("Der Takt wird auf 1 Hz gerundet; bei 30 MHz liegt die erzeugte Frequenz dadurch "
         "höchstens %1 Hz daneben.")
          .arg(bezug > 0 ? QLocale().toString(rundungsfehler(bezug, kPruefFrequenz), 'f', 2)
                         : QStringLiteral("-")));
  Ok->setEnabled(gut);
}

void taktKalibrieren(QWidget* fenster, Abstimmung& abstimmung) {
  const VfoZustand& z = abstimmung.zustand();
  const bool zfEin = abstimmung.zfEin();
  TaktKalibrierung dialog(
      z.Taktfrequenz, z.Frequenz,
      [&z, zfEin](std::int32_t skala) {
        return vfoFrequenz(skala, zfEin, z.ZfAddieren, z.Zwischenfrequenz);
      },
      fenster);
  if (dialog.exec() != QDialog::Accepted) return;
  abstimmung.taktSetzen(dialog.neuerTakt());
}
