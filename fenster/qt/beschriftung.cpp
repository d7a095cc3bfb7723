// SPDX-License-Identifier: GPL-3.0-or-later
#include "fenster/qt/beschriftung.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>

#include "fenster/qt/bildtakt.h"

namespace {

// A screen reader hears the label's newest text while the label itself still
// shows the one before; nothing is spent on it while no reader is listening.
class BeschriftungZugang : public QAccessibleWidget {
 public:
  explicit BeschriftungZugang(Beschriftung* beschriftung)
      : QAccessibleWidget(beschriftung, QAccessible::StaticText) {}

  QString text(QAccessible::Text art) const override {
    if (art == QAccessible::Name && widget()->accessibleName().isEmpty())
      return static_cast<const Beschriftung*>(widget())->text();
    return QAccessibleWidget::text(art);
  }
};

QAccessibleInterface* zugangFuer(const QString& klasse, QObject* objekt) {
  if (klasse != QLatin1String(Beschriftung::staticMetaObject.className())) return nullptr;
  return new BeschriftungZugang(static_cast<Beschriftung*>(objekt));
}

}  // namespace

// Measured when first shown, not here: the window sets its texts before
// that, and measuring costs start-up the loading of the font.
Beschriftung::Beschriftung(const QString& text, QWidget* parent) : QLabel(text, parent), text_(text) {
  [[maybe_unused]] static const bool zugang = (QAccessible::installFactory(zugangFuer), true);
  zeigen_.setSingleShot(true);
  connect(&zeigen_, &QTimer::timeout, this, &Beschriftung::uebernehmen);
}

QString Beschriftung::text() const {
  if (neuDa_) {
    text_ = QString::fromStdString(form_(wert_));
    neuDa_ = false;
  }
  return text_;
}

std::string Beschriftung::kernText() const { return neuDa_ ? form_(wert_) : text_.toStdString(); }

void Beschriftung::uebernehmen() {
  zeigen_.stop();
  vorgemerkt_ = false;
  QLabel::setText(text());
  // Sent, not posted: this is the event loop already, and whoever watches
  // the label's size requests sees it.
  QEvent anfrage(QEvent::LayoutRequest);
  QCoreApplication::sendEvent(this, &anfrage);
}

void Beschriftung::bildtaktSetzen(Bildtakt* takt) {
  takt_ = takt;
  takt_->jedesBild(this, [this] {
    if (vorgemerkt_) uebernehmen();
  });
}

// A frame or a timer, not a posted event: neither wakes the event loop with
// a system call for each command.
void Beschriftung::setText(Textform form, std::int32_t wert) {
  form_ = form;
  wert_ = wert;
  neuDa_ = true;
  if (QAccessible::isActive()) {
    QAccessibleEvent geaendert(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&geaendert);
  }
  if (takt_ && takt_->wartet()) {
    // The frame takes the text that is newest by then.
    vorgemerkt_ = true;
    takt_->vormerken();
  } else if (!zeigen_.isActive()) {
    zeigen_.start(0);
  }
}

void Beschriftung::neuFormen() {
  if (form_ != nullptr) setText(form_, wert_);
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

// The text, also one set before the window is shown, is in place with its
// size when the label appears.
bool Beschriftung::event(QEvent* event) {
  if (event->type() == QEvent::LayoutRequest) {
    adjustSize();
    return true;
  }
  if (event->type() == QEvent::Show) uebernehmen();
  return QLabel::event(event);
}
