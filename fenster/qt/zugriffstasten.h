// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

// The accelerator letters (the character after "&") of one window's controls,
// handled here in one place rather than by Qt's mnemonics: while the window is
// active and no menu is open, a letter typed with or without Alt goes to the
// enabled control whose caption carries it. A push button is clicked, a check
// box takes the focus and is clicked, a radio item takes the focus. The key is
// then used up. A letter that no control claims is left to Qt, so with Alt it
// reaches the menu bar's titles.
class Zugriffstasten : public QObject {
  Q_OBJECT

 public:
  // Watches the application's key events for `fenster`.
  explicit Zugriffstasten(QWidget* fenster);

 protected:
  bool eventFilter(QObject* ziel, QEvent* event) override;

 private:
  bool gilt(QObject* ziel, const QKeyEvent& taste) const;

  QWidget* fenster_;
};
