// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QBasicTimer>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

// Draws a window at its screen's pace. Qt repaints a window as soon as
// control returns to the event loop after a change, and a label lays out its
// new text to take its size; both then come between one command and the
// next. Here they wait for the next frame of the screen: every change before
// it is drawn in that frame, at most one frame is drawn per refresh, and the
// frame shows the newest state.
class Bildtakt : public QObject {
 public:
  // fenster: the top-level window whose repaints wait.
  explicit Bildtakt(QWidget* fenster);

  // The size requests of groesse wait as well and are done first in the
  // frame, so that it paints the new size with the new text.
  void groesseMitnehmen(QWidget* groesse);

  // True while changes wait for the next frame: the window is shown and
  // what was asked of it before is done.
  bool wartet() const { return bereit_ && !imBild_ && fenster_->isVisible(); }
  // Runs was at the start of every frame, before sizes and paint, while wer
  // lives: a change that waits for the frame is handed over there.
  void jedesBild(QObject* wer, std::function<void()> was);
  // Asks for the next frame; a second call before it costs next to nothing.
  void vormerken();

 protected:
  bool eventFilter(QObject* ziel, QEvent* event) override;
  void timerEvent(QTimerEvent* event) override;

 private:
  void zeichnen();

  QWidget* fenster_;
  QBasicTimer takt_;  // started for each frame: no properties or signal to set up, as QTimer has
  std::vector<QPointer<QObject>> groessen_;  // size requests held for the frame
  std::vector<std::pair<QPointer<QObject>, std::function<void()>>> jedesBild_;
  bool imBild_ = false;
  bool bereit_ = false;  // shown, and what came before the showing done
};
