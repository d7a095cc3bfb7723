#include "ui/beschriftung.h"

#include <QEvent>

Beschriftung::Beschriftung(const QString& text, QWidget* parent) : QLabel(text, parent) {
  adjustSize();
}

void Beschriftung::setText(const QString& text) {
  QLabel::setText(text);
  adjustSize();
}

void Beschriftung::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) adjustSize();
}
