// SPDX-License-Identifier: GPL-3.0-or-later
#include "fenster/qt/port_lampe.h"

#include <QEvent>
#include <QPainter>

#include "fenster/beschreibung.h"
#include "fenster/qt/klartext.h"

namespace {

// Draws the port's state as a lamp and describes it in words. The message is kept as a Meldung,
// not as finished text, so that changeEvent can have beschreiben form the tooltip and accessible
// description again in a new language.
QColor farbe(Farbe f) { return {f.rot, f.gruen, f.blau}; }

}  // namespace

PortLampe::PortLampe(QWidget* parent) : QWidget(parent) {
  setFixedSize(kLampenSeite, kLampenSeite);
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
  const QString text = QString::fromStdString(text_.wortlaut());
  setToolTip(klartextTipp(text));
  setAccessibleDescription(text);
}

void PortLampe::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange && !text_.leer()) beschreiben();
  QWidget::changeEvent(event);
}

void PortLampe::paintEvent(QPaintEvent*) {
  QPainter maler(this);
  maler.setRenderHint(QPainter::Antialiasing);
  // One pixel in on each side: the 1.5-wide pen reaches 0.75 beyond the outline and would
  // otherwise be clipped at the widget's edge.
  const QRectF kreis = QRectF(rect()).adjusted(1, 1, -1, -1);
  if (offen_) {
    maler.setPen(QPen(farbe(kLampeOffenRand), 1));
    maler.setBrush(farbe(kLampeOffen));
  } else {
    maler.setPen(QPen(farbe(kLampeZu), 1.5));
    maler.setBrush(Qt::NoBrush);
  }
  maler.drawEllipse(kreis);
}
