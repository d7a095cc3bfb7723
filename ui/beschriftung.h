// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// A label that takes the size of its text whenever the text or the font is
// set. Measuring the text costs more than the whole rest of a tuning command,
// so a new size is worked out once control returns to the event loop, before
// the label is painted, and not in the path from a key to the serial port.
class Beschriftung : public QLabel {
  Q_OBJECT

 public:
  Beschriftung(const QString& text, QWidget* parent = nullptr);

  // Hides QLabel::setText for the program's own calls.
  void setText(const QString& text);

 protected:
  void changeEvent(QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void groesseAnpassenSpaeter();
};
