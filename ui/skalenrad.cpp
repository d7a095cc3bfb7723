// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/skalenrad.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <string_view>

#include "ui/beschriftung.h"

namespace {

constexpr int kRaste = 120;           // one notch of a common wheel, eighths of a degree
constexpr int kAchtelProPixel = 8;    // a touchpad that reports pixels: 15 pixels a notch
constexpr int kMaxStellen = 10;       // 2147483647 has ten digits
constexpr int kMarkenDeckung = 64;    // of 255: a light tint, the digit stays black on it

bool istZiffer(char c) { return c >= '0' && c <= '9'; }

// The place at x pixels from the start of the dial text: one of its digits
// (the group dots are no digits), or before the leading digit a field of its
// width for the next place up, while that place fits in 32 bits. Summed
// advances of single characters: a wheel event must not lay out the whole
// text again, and the digits of the dial fonts are not kerned.
template <typename Breite>
std::optional<Ziffernfeld> ziffernfeldBei(std::string_view text, int x, Breite breiteVon) {
  const std::size_t ende = std::min(text.find(' '), text.size());
  int ziffern = 0;
  for (std::size_t i = 0; i < ende; ++i) ziffern += istZiffer(text[i]);
  if (ziffern == 0 || ziffern > kMaxStellen) return std::nullopt;

  std::int32_t stelle = 1;
  for (int k = 1; k < ziffern; ++k) stelle *= 10;
  bool erste = true;
  int links = 0;
  for (std::size_t i = 0; i < ende; ++i) {
    const int breite = breiteVon(text[i]);
    if (istZiffer(text[i])) {
      if (erste && ziffern < kMaxStellen && x >= links - breite && x < links)
        return Ziffernfeld{links - breite, links, stelle * 10};
      erste = false;
      if (x >= links && x < links + breite) return Ziffernfeld{links, links + breite, stelle};
      stelle /= 10;
    }
    links += breite;
  }
  return std::nullopt;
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
  einzugMessen();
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
