// SPDX-License-Identifier: GPL-3.0-or-later
#include "fenster/qt/speicher_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "fenster/qt/eingabedialog.h"
#include "fenster/qt/klartext.h"
#include "fenster/qt/meldungen.h"
#include "speicher/speicherbedienung.h"
#include "texte/meldung.h"

namespace {

QString qt(const Text& t) { return QString::fromStdString(uebersetzt(t)); }

}  // namespace

SpeicherDialog::SpeicherDialog(Speicherbedienung& speicher, std::function<void(int)> abruf,
                               std::function<void(const std::function<void()>&)> befehl, QWidget* fenster)
    : QDialog(fenster), speicher_(speicher), abrufen_(std::move(abruf)), befehl_(std::move(befehl)) {
  setWindowTitle(qt(VFO_TEXT("Speicher", "Speicherliste")));
  Liste = new QListWidget(this);
  Liste->setObjectName(QStringLiteral("Liste"));
  Hinweise = klartext(new QLabel(this));
  Hinweise->setWordWrap(true);
  Hinweise->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Abrufen = new QPushButton(qt(VFO_TEXT("Speicher", "&Abrufen")), this);
  Umbenennen = new QPushButton(qt(VFO_TEXT("Speicher", "&Umbenennen ...")), this);
  Loeschen = new QPushButton(qt(VFO_TEXT("Speicher", "&Löschen")), this);
  Schliessen = new QPushButton(qt(VFO_TEXT("Speicher", "&Schließen")), this);
  // Enter on a row recalls it; no button may take Enter as well.
  for (QPushButton* k : {Abrufen, Umbenennen, Loeschen, Schliessen}) k->setAutoDefault(false);

  auto* knoepfe = new QHBoxLayout;
  knoepfe->addWidget(Abrufen);
  knoepfe->addWidget(Umbenennen);
  knoepfe->addWidget(Loeschen);
  knoepfe->addStretch();
  knoepfe->addWidget(Schliessen);
  auto* spalte = new QVBoxLayout(this);
  spalte->addWidget(Liste);
  spalte->addWidget(Hinweise);
  spalte->addLayout(knoepfe);

  connect(Liste, &QListWidget::itemActivated, this, [this] { abrufen(); });
  connect(Abrufen, &QPushButton::clicked, this, [this] { abrufen(); });
  connect(Umbenennen, &QPushButton::clicked, this, [this] { umbenennen(); });
  connect(Loeschen, &QPushButton::clicked, this, [this] { loeschen(); });
  connect(Schliessen, &QPushButton::clicked, this, &QDialog::accept);

  resize(fontMetrics().averageCharWidth() * 70, fontMetrics().height() * 22);
  befehl_([this] { fuellen(0); });
  Liste->setFocus();
}

void SpeicherDialog::fuellen(int zeile) {
  Liste->clear();
  Hinweise->clear();
  QStringList hinweise;
  for (const Meldung& m : speicher_.laden()) {
    hinweise << QString::fromStdString(m.wortlaut());
  }
  Hinweise->setText(hinweise.join(QLatin1Char('\n')));
  Hinweise->setVisible(!hinweise.isEmpty());
  for (const Speicherplatz& p : speicher_.liste().plaetze()) {
    Liste->addItem(QString::fromStdString(listenText(p)));
  }
  if (Liste->count() > 0) Liste->setCurrentRow(std::min(zeile, Liste->count() - 1));
  for (QPushButton* k : {Abrufen, Umbenennen, Loeschen}) k->setEnabled(Liste->count() > 0);
}

void SpeicherDialog::abrufen() {
  const int zeile = Liste->currentRow();
  if (zeile >= 0) abrufen_(zeile);
}

void SpeicherDialog::umbenennen() {
  const int zeile = Liste->currentRow();
  if (zeile < 0) return;
  befehl_([&] {
    const std::string alt = speicher_.liste().plaetze().at(static_cast<std::size_t>(zeile)).name;
    const std::string neu = InputBox(qt(VFO_TEXT("Speicher", "Umbenennen")), qt(VFO_TEXT("Speicher", "Neuer Name:")),
                                     QString::fromStdString(alt), this)
                                .toStdString();
    speicher_.umbenennen(static_cast<std::size_t>(zeile), neu);
  });
  befehl_([&] { fuellen(zeile); });
}

void SpeicherDialog::loeschen() {
  const int zeile = Liste->currentRow();
  if (zeile < 0) return;
  befehl_([&] {
    const auto index = static_cast<std::size_t>(zeile);
    if (fragen(this, kLoeschenTitel, loeschFrage(speicher_.liste().plaetze().at(index)), kLoeschenJa,
               kLoeschenNein)) {
      speicher_.loeschen(index);
    }
  });
  befehl_([&] { fuellen(zeile); });
}
