// SPDX-License-Identifier: GPL-3.0-or-later
#include "fenster/qt/port_lampe.h"

#include <QEvent>
#include <QPainter>


PortLampe::PortLampe(QWidget* parent) : QWidget(parent) {
  setFixedSize(9, 9);
  hide();  // until start-up knows how the port stands
}

void PortLampe::zeigen(bool offen, const Meldung& text) {
  offen_ = offen;
  text_ = text;
  beschreiben();
  show();
  update();
}

void PortLampe::beschreiben() {
  setToolTip(QString::fromStdString(text_.wortlaut()));
  setAccessibleDescription(toolTip());
}

void PortLampe::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange && !text_.leer()) beschreiben();
  QWidget::changeEvent(event);
}

void PortLampe::paintEvent(QPaintEvent*) {
  QPainter maler(this);
  maler.setRenderHint(QPainter::Antialiasing);
  const QRectF kreis = QRectF(rect()).adjusted(1, 1, -1, -1);
  if (offen_) {
    maler.setPen(QPen(QColor(0, 96, 0), 1));
    maler.setBrush(QColor(0, 176, 0));
  } else {
    maler.setPen(QPen(QColor(192, 0, 0), 1.5));
    maler.setBrush(Qt::NoBrush);
  }
  maler.drawEllipse(kreis);
}
