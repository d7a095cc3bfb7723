// SPDX-License-Identifier: GPL-3.0-or-later
#include "fenster/qt/eingabedialog.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "fenster/beschreibung.h"
#include "texte/meldung.h"

namespace {
// Asks the operator for one line of text in a dialog that lives only for the call. InputBox builds
// the widgets, fixes size and position, then blocks in exec until an answer is there.
constexpr int kHoechstLaenge = 255;
}

QString InputBox(const QString& caption, const QString& prompt, const QString& vorgabe,
                 QWidget* fenster) {
  QDialog dialog(fenster);
  dialog.setWindowTitle(caption);

  auto* zeile = new QLineEdit(vorgabe, &dialog);
  // A longer vorgabe is cut in the edit, yet cancelling still returns it whole.
  zeile->setMaxLength(kHoechstLaenge);
  zeile->selectAll();
  auto* ok = new QPushButton(QString::fromStdString(uebersetzt(kEingabeOk)), &dialog);
  ok->setDefault(true);
  auto* abbrechen = new QPushButton(QString::fromStdString(uebersetzt(kEingabeAbbrechen)), &dialog);
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  QObject::connect(abbrechen, &QPushButton::clicked, &dialog, &QDialog::reject);

  auto* knoepfe = new QHBoxLayout;
  knoepfe->addStretch();
  knoepfe->addWidget(ok);
  knoepfe->addWidget(abbrechen);
  auto* spalte = new QVBoxLayout(&dialog);
  spalte->addWidget(new QLabel(prompt, &dialog));
  spalte->addWidget(zeile);
  spalte->addLayout(knoepfe);

  dialog.setMinimumWidth(dialog.fontMetrics().averageCharWidth() * 45);
  // The size must be settled first, since the centring below uses the frame's width and height.
  dialog.adjustSize();
  QRect rahmen = dialog.frameGeometry();
  rahmen.moveCenter(dialog.screen()->availableGeometry().center());
  dialog.move(rahmen.topLeft());

  // Cancelling looks the same to the caller as confirming an unchanged text.
  return dialog.exec() == QDialog::Accepted ? zeile->text() : vorgabe;
}
