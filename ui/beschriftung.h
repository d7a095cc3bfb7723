#pragma once

#include <QLabel>

// A label that takes the size of its text whenever the text or the font is
// set.
class Beschriftung : public QLabel {
  Q_OBJECT

 public:
  Beschriftung(const QString& text, QWidget* parent = nullptr);

  // Hides QLabel::setText for the program's own calls.
  void setText(const QString& text);

 protected:
  void changeEvent(QEvent* event) override;
};
