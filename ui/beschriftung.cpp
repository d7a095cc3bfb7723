// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/beschriftung.h"

#include <QCoreApplication>
#include <QEvent>

Beschriftung::Beschriftung(const QString& text, QWidget* parent) : QLabel(text, parent) {
  adjustSize();
}

void Beschriftung::setText(const QString& text) {
  QLabel::setText(text);
  groesseAnpassenSpaeter();
}

void Beschriftung::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) groesseAnpassenSpaeter();
}

// Qt merges pending layout requests for one widget into one, so a burst of
// texts is measured once.
void Beschriftung::groesseAnpassenSpaeter() {
  QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
}

bool Beschriftung::event(QEvent* event) {
  if (event->type() == QEvent::LayoutRequest) {
    adjustSize();
    return true;
  }
  return QLabel::event(event);
}
