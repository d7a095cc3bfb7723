// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/skalenrad.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QPainter>
#include <QWheelEvent>
#include <array>

#include "ui/beschriftung.h"

namespace {

constexpr int kRaste = 120;           // one notch of a common wheel, eighths of a degree
constexpr int kAchtelProPixel = 8;    // a touchpad that reports pixels: 15 pixels a notch
constexpr int kMaxStellen = 10;       // 2147483647 has ten digits
constexpr int kMarkenDeckung = 64;    // of 255: a light tint, the digit stays black on it

// Summed advances of single characters: a wheel event must not lay out the
// whole text again, and the digits of the dial fonts are not kerned.
template <typename Breite>
std::vector<Ziffernfeld> ziffernfelder(const QString& text, Breite breiteVon) {
  const qsizetype ende = text.indexOf(u' ') < 0 ? text.size() : text.indexOf(u' ');
  int ziffern = 0;
  for (qsizetype i = 0; i < ende; ++i) ziffern += text[i].isDigit();
  if (ziffern == 0 || ziffern > kMaxStellen) return {};

  std::vector<Ziffernfeld> felder;
  std::int32_t stelle = 1;
  for (int k = 1; k < ziffern; ++k) stelle *= 10;
  int x = 0;
  for (qsizetype i = 0; i < ende; ++i) {
    const int breite = breiteVon(text[i]);
    if (text[i].isDigit()) {
      if (felder.empty() && ziffern < kMaxStellen)
        felder.push_back({x - breite, x, stelle * 10});
      felder.push_back({x, x + breite, stelle});
      stelle /= 10;
    }
    x += breite;
  }
  return felder;
}

}  // namespace

Skalenrad::Skalenrad(QGroupBox* gruppe, Beschriftung* skala, Drehen drehen)
    : QObject(gruppe), gruppe_(gruppe), skala_(skala), drehen_(std::move(drehen)) {
  gruppe_->setToolTip(QStringLiteral(
      "Mausrad: über einer Ziffer ändert jede Raste diese Stelle, sonst einen Schritt"));
  // The pointer's moves over the dial text reach the group, which marks the digit.
  gruppe_->setMouseTracking(true);
  skala_->setMouseTracking(true);
  gruppe_->installEventFilter(this);
  skala_->installEventFilter(this);
}

// The label draws its text at the left of its contents, so the fields do not
// depend on the label's width, which follows a new text only later.
std::optional<Ziffernfeld> Skalenrad::feldBei(QPoint punkt) const {
  const QRect flaeche = skala_->geometry();
  if (punkt.y() < flaeche.top() || punkt.y() > flaeche.bottom()) return std::nullopt;
  const int x = punkt.x() - flaeche.left() - skala_->contentsRect().left() - skala_->margin();
  for (const Ziffernfeld& feld : felder())
    if (x >= feld.links && x < feld.rechts) return feld;
  return std::nullopt;
}

// The pointer asks about the same text many times; a command changes it
// once, and each notch of a turning wheel. Each character is measured once
// for the font: a notch then finds the fields of the new text without asking
// the font again, before its command.
const std::vector<Ziffernfeld>& Skalenrad::felder() const {
  if (!felderGueltig_ || felderText_ != skala_->text()) {
    felderText_ = skala_->text();
    felder_ = ziffernfelder(felderText_, [this](QChar c) {
      if (c.unicode() >= breiten_.size()) return skala_->fontMetrics().horizontalAdvance(c);
      int& b = breiten_[c.unicode()];
      if (b < 0) b = skala_->fontMetrics().horizontalAdvance(c);
      return b;
    });
    felderGueltig_ = true;
  }
  return felder_;
}

QRect Skalenrad::marke() const {
  if (!zeiger_) return {};
  const auto feld = feldBei(*zeiger_);
  if (!feld) return {};
  const QRect flaeche = skala_->geometry();
  const int anfang = flaeche.left() + skala_->contentsRect().left() + skala_->margin();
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
  int teil = rad.angleDelta().y();
  if (rad.angleDelta().isNull()) teil = rad.pixelDelta().y() * kAchtelProPixel;
  if (rad.inverted()) teil = -teil;

  const auto feld = feldBei(punkt);
  const std::int32_t stelle = feld ? feld->stellenwert : 0;
  if (stelle != restStelle_) {  // a part turned elsewhere does not count here
    rest_ = 0;
    restStelle_ = stelle;
  }
  rest_ += teil;
  const int rasten = rest_ / kRaste;
  rest_ -= rasten * kRaste;
  if (rasten == 0) {
    zeigerSetzen(punkt);
    return;
  }
  drehen_(rasten, feld ? std::optional(stelle) : std::nullopt);
  // The new text may have moved the digits under the pointer: the group's
  // next paint finds the field, not the path from the wheel to the wire.
  zeiger_ = punkt;
  gruppe_->update();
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
    case QEvent::FontChange:
      if (ziel == skala_) {
        breiten_.fill(-1);
        felderGueltig_ = false;
      }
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
