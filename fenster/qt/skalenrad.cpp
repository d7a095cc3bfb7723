// SPDX-License-Identifier: GPL-3.0-or-later
#include "fenster/qt/skalenrad.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QPainter>
#include <QWheelEvent>
#include <array>

#include "texte/meldung.h"
#include "fenster/qt/beschriftung.h"

Skalenrad::Skalenrad(QGroupBox* gruppe, Beschriftung* skala, Drehen drehen)
    : QObject(gruppe), gruppe_(gruppe), skala_(skala), drehen_(std::move(drehen)) {
  hinweisSetzen();
  // The pointer's moves over the dial text reach the group, which marks the digit.
  gruppe_->setMouseTracking(true);
  skala_->setMouseTracking(true);
  gruppe_->installEventFilter(this);
  skala_->installEventFilter(this);
  einzugMessen();
}

void Skalenrad::hinweisSetzen() {
  gruppe_->setToolTip(QString::fromStdString(uebersetzt(kSkalenradHinweis)));
}

// Asked once, not at each notch: the label's margins reach up to its window.
void Skalenrad::einzugMessen() { einzug_ = skala_->contentsRect().left() + skala_->margin(); }

// The label draws its text at the left of its contents, so the fields do not
// depend on the label's width, which follows a new text only later. Each
// character is measured once for the font: a notch finds its field in the
// newest text without asking the font again, before its command.
std::optional<Ziffernfeld> Skalenrad::feldBei(QPoint punkt) const {
  const QRect flaeche = skala_->geometry();
  if (punkt.y() < flaeche.top() || punkt.y() > flaeche.bottom()) return std::nullopt;
  const int x = punkt.x() - flaeche.left() - einzug_;
  return ziffernfeldBei(skala_->kernText(), x, [this](char c) {
    const auto zeichen = static_cast<unsigned char>(c);
    if (zeichen >= breiten_.size()) return skala_->fontMetrics().horizontalAdvance(QLatin1Char(c));
    int& b = breiten_[zeichen];
    if (b < 0) b = skala_->fontMetrics().horizontalAdvance(QLatin1Char(c));
    return b;
  });
}

QRect Skalenrad::marke() const {
  if (!zeiger_) return {};
  const auto feld = feldBei(*zeiger_);
  if (!feld) return {};
  const QRect flaeche = skala_->geometry();
  const int anfang = flaeche.left() + einzug_;
  return {anfang + feld->links, flaeche.top(), feld->rechts - feld->links, flaeche.height()};
}

void Skalenrad::zeigerSetzen(std::optional<QPoint> punkt) {
  zeiger_ = punkt;
  const QRect jetzt = marke();
  if (jetzt == markiert_) return;
  gruppe_->update(markiert_);
  gruppe_->update(jetzt);
  markiert_ = jetzt;
}

void Skalenrad::drehen(const QWheelEvent& rad, QPoint punkt) {
  const auto feld = feldBei(punkt);
  const std::int32_t stelle = feld ? feld->stellenwert : 0;
  const int rasten = rasten_.drehen({rad.angleDelta().y(), rad.angleDelta().isNull(),
                                     rad.pixelDelta().y(), rad.inverted()},
                                    stelle);
  if (rasten == 0) {
    zeigerSetzen(punkt);
    return;
  }
  drehen_(rasten, feld ? std::optional(stelle) : std::nullopt);
  // The new text may move the digits under the pointer once the label takes
  // it: the group's next paint after that finds the field, not the path from
  // the wheel to the wire.
  zeiger_ = punkt;
}

bool Skalenrad::eventFilter(QObject* ziel, QEvent* event) {
  switch (event->type()) {
    case QEvent::Wheel: {
      auto* rad = static_cast<QWheelEvent*>(event);
      const QPoint punkt = ziel == skala_ ? skala_->mapToParent(rad->position().toPoint())
                                          : rad->position().toPoint();
      drehen(*rad, punkt);
      rad->accept();
      return true;
    }
    case QEvent::MouseMove:
      if (ziel == gruppe_) zeigerSetzen(static_cast<QMouseEvent*>(event)->position().toPoint());
      return false;
    case QEvent::Leave:
      zeigerSetzen(std::nullopt);
      return false;
    case QEvent::LanguageChange:
      if (ziel == gruppe_) hinweisSetzen();
      return false;
    case QEvent::FontChange:
      if (ziel == skala_) breiten_.fill(-1);
      return false;
    case QEvent::ContentsRectChange:
    case QEvent::StyleChange:
      if (ziel == skala_) einzugMessen();
      return false;
    case QEvent::LayoutRequest:  // the label took a new text or font
      if (ziel == skala_) gruppe_->update();
      return false;
    case QEvent::Paint: {
      // Over the group's own ground, which some styles fill, and under the
      // label, which paints its text after its parent.
      if (ziel != gruppe_) return false;
      ziel->event(event);
      const QRect feld = marke();
      markiert_ = feld;
      if (!feld.isEmpty()) {
        QColor grund = gruppe_->palette().color(QPalette::Highlight);
        grund.setAlpha(kMarkenDeckung);
        QPainter(gruppe_).fillRect(feld, grund);
      }
      return true;
    }
    default:
      return false;
  }
}
