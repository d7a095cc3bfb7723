// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCheckBox>
#include <functional>

// A check box whose OnClick runs after every change of its state, by the
// operator or by the program, with the new state in place; setting the state
// it already has runs nothing.
//
// QCheckBox::toggled would do the same, but an error raised by a handler that
// the program's setChecked runs must reach the caller (start-up stops there),
// and an exception must not pass through Qt's signal dispatch. So the
// program's path calls OnClick directly, and only the operator's path goes
// through a signal, into the error boundary.
class KontrollKaestchen : public QCheckBox {
  Q_OBJECT

 public:
  KontrollKaestchen(const QString& text, QWidget* parent = nullptr);

  // Hides QAbstractButton::setChecked for the program's own calls.
  void setChecked(bool an);

  std::function<void()> OnClick;
};
