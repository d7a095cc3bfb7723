// SPDX-License-Identifier: GPL-3.0-or-later
#include "nacktes_fenster.h"

#include <QAction>
#include <QWheelEvent>
#include <functional>
#include <utility>

#include "nachricht_schreiben.h"

namespace {

// The label passes a wheel notch to the window's writer.
class RadText : public QLabel {
 public:
  RadText(const QString& text, std::function<void()> raste) : QLabel(text), raste_(std::move(raste)) {}

 protected:
  void wheelEvent(QWheelEvent* event) override {
    raste_();
    // An accepted event is not passed on to the parent widget.
    event->accept();
  }

 private:
  std::function<void()> raste_;
};

}  // namespace

NacktesFenster::NacktesFenster(int port) : port_(port) {
  // The lambda holds the window's pointer; the window owns the label once it is the central
  // widget, so the label does not outlive it.
  text = new RadText(QStringLiteral("14.123.456 Hz"), [this] { schreiben(); });
  setCentralWidget(text);
  auto* taste = new QAction(this);
  taste->setShortcut(Qt::Key_F3);
  // A shortcut works only once its action belongs to a widget.
  addAction(taste);
  connect(taste, &QAction::triggered, this, &NacktesFenster::schreiben);
  resize(800, 600);
}

void NacktesFenster::schreiben() {
  // Taken before the write, so the time from an event to here leaves out the write's own cost.
  ersteSchreibung = std::chrono::steady_clock::now();
  nachrichtSchreiben(port_);
}
