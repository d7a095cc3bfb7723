// SPDX-License-Identifier: GPL-3.0-or-later
#include "fenster/qt/bildtakt.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QTimerEvent>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

namespace {

constexpr double kBilderJeSekunde = 60;  // where a screen does not say

}  // namespace

Bildtakt::Bildtakt(QWidget* fenster) : QObject(fenster), fenster_(fenster) {
  fenster_->installEventFilter(this);
}

void Bildtakt::groesseMitnehmen(QWidget* groesse) { groesse->installEventFilter(this); }

// Frames fall on a fixed grid of the screen's refresh period; the next one
// after now is the first the change can show in.
void Bildtakt::vormerken() {
  if (takt_.isActive()) return;
  const QScreen* bildschirm = fenster_->screen();
  const double rate =
      bildschirm && bildschirm->refreshRate() > 1 ? bildschirm->refreshRate() : kBilderJeSekunde;
  using namespace std::chrono;
  const nanoseconds periode(std::llround(1e9 / rate));
  const nanoseconds jetzt = steady_clock::now().time_since_epoch();
  const nanoseconds naechstes = (jetzt / periode + 1) * periode;
  takt_.start(static_cast<int>(ceil<milliseconds>(naechstes - jetzt).count()), Qt::PreciseTimer, this);
}

void Bildtakt::timerEvent(QTimerEvent* event) {
  if (event->timerId() != takt_.timerId()) return QObject::timerEvent(event);
  takt_.stop();
  zeichnen();
}

void Bildtakt::jedesBild(QObject* wer, std::function<void()> was) {
  jedesBild_.emplace_back(wer, std::move(was));
}

void Bildtakt::zeichnen() {
  imBild_ = true;
  for (auto& [ziel, aufgabe] : jedesBild_) {
    if (ziel) aufgabe();
  }
  for (const QPointer<QObject>& groesse : std::exchange(groessen_, {})) {
    if (!groesse) continue;
    QEvent anfrage(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(groesse, &anfrage);
  }
  QEvent anfrage(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(fenster_, &anfrage);
  imBild_ = false;
}

// Until the window is shown and what was asked of it before is done, a
// change waits for nothing: the first paint shows the state that start-up
// left, with every size in place.
bool Bildtakt::eventFilter(QObject* ziel, QEvent* event) {
  if (ziel == fenster_ && event->type() == QEvent::Show) {
    bereit_ = false;
    QTimer::singleShot(0, this, [this] { bereit_ = true; });
  }
  // Every event of the window passes here: its type is looked at first.
  if (event->type() != (ziel == fenster_ ? QEvent::UpdateRequest : QEvent::LayoutRequest)) return false;
  if (imBild_ || !bereit_ || !fenster_->isVisible()) return false;
  if (ziel != fenster_) {
    if (std::find(groessen_.begin(), groessen_.end(), ziel) == groessen_.end())
      groessen_.emplace_back(ziel);
  }
  vormerken();
  return true;
}
