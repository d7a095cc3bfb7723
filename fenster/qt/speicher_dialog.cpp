// SPDX-License-Identifier: GPL-3.0-or-later
#include "fenster/qt/speicher_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <utility>

#include "fenster/qt/eingabedialog.h"
#include "fenster/qt/klartext.h"
#include "fenster/qt/meldungen.h"
#include "speicher/speicherbedienung.h"

namespace {

// Lays out the stored list as a dialog and keeps its widgets in step with the model, which holds
// the rows, the selection and the notes. Selecting a row only informs the model. Reading, renaming
// and deleting go through ereignis, which runs them inside the caller's boundary and then redraws
// everything from the model.
QString qt(const Text& t) { return QString::fromStdString(uebersetzt(t)); }

}  // namespace

SpeicherDialog::SpeicherDialog(Speicherbedienung& speicher, std::function<void(int)> abruf,
                               std::function<void(const std::function<void()>&)> befehl, QWidget* fenster)
    : QDialog(fenster), modell_(speicher, std::move(abruf)), befehl_(std::move(befehl)) {
  setWindowTitle(qt(kListeTitel));
  Liste = new QListWidget(this);
  Liste->setObjectName(QStringLiteral("Liste"));
  Hinweise = klartext(new QLabel(this));
  Hinweise->setWordWrap(true);
  Hinweise->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Abrufen = new QPushButton(qt(kListeAbrufen), this);
  Umbenennen = new QPushButton(qt(kListeUmbenennen), this);
  Loeschen = new QPushButton(qt(kListeLoeschen), this);
  Schliessen = new QPushButton(qt(kListeSchliessen), this);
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

  connect(Liste, &QListWidget::currentRowChanged, this, [this](int zeile) { modell_.zeileWaehlen(zeile); });
  // Recall skips ereignis: the callback given to the model brings its own error boundary, and the
  // rows are not redrawn afterwards.
  connect(Liste, &QListWidget::itemActivated, this, [this] { modell_.abrufen(); });
  connect(Abrufen, &QPushButton::clicked, this, [this] { modell_.abrufen(); });
  connect(Umbenennen, &QPushButton::clicked, this, [this] {
    ereignis([this] {
      // The model calls back for the new name while its command is running, so the input box opens
      // inside the error boundary too.
      modell_.umbenennen([this](const std::string& alt) {
        return InputBox(qt(kUmbenennenTitel), qt(kUmbenennenFrage), QString::fromStdString(alt), this).toStdString();
      });
    });
  });
  connect(Loeschen, &QPushButton::clicked, this, [this] {
    ereignis([this] {
      modell_.loeschen([this](const Meldung& frage) {
        return fragen(this, kLoeschenTitel, frage, kLoeschenJa, kLoeschenNein);
      });
    });
  });
  connect(Schliessen, &QPushButton::clicked, this, &QDialog::accept);

  resize(fontMetrics().averageCharWidth() * 70, fontMetrics().height() * 22);
  // Comes after all widgets exist, because the redraw that follows the reading touches the list,
  // the notes and the buttons.
  ereignis([this] { modell_.lesen(); });
  Liste->setFocus();
}

void SpeicherDialog::ereignis(const std::function<void()>& handler) {
  befehl_(handler);
  // Reached whenever the boundary returns, so after an error it has shown, the list still matches
  // what the model holds.
  zeigen();
}

void SpeicherDialog::zeigen() {
  // Without the block, clear() would report row -1 to the model and overwrite the selection that
  // is restored below.
  const QSignalBlocker still(Liste);  // the rows are the model's already
  Liste->clear();
  for (const std::string& zeile : modell_.zeilen()) Liste->addItem(QString::fromStdString(zeile));
  Liste->setCurrentRow(modell_.auswahl());
  Hinweise->setText(QString::fromStdString(modell_.hinweise()));
  Hinweise->setVisible(!modell_.hinweise().empty());
  for (QPushButton* k : {Abrufen, Umbenennen, Loeschen}) k->setEnabled(modell_.knoepfeFrei());
}
