// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QTimer>
#include <cstdint>
#include <string>

class Bildtakt;

// A label that takes the size of its text whenever the text or the font is
// set. Handing a text to the label, measuring and painting it cost more
// than the rest of a command, so the label takes a new text later: in a
// window drawn at the screen's pace (Bildtakt) with its next frame, else on
// the next pass of the event loop; its new size follows before it is
// painted. The text and the accessible name are the new ones at once. The
// text is formed from its number only when it is shown or asked for, not by
// the command.
class Beschriftung : public QLabel {
  Q_OBJECT

 public:
  Beschriftung(const QString& text, QWidget* parent = nullptr);

  // Hide QLabel's for the program's own calls: the text form(wert), the
  // last one set.
  using Textform = std::string (*)(std::int32_t);
  void setText(Textform form, std::int32_t wert);
  // The last number's text formed again, after a change of language.
  void neuFormen();
  QString text() const;
  // The same as the core's UTF-8, without making it a QString.
  std::string kernText() const;

  // The frames the label's window is drawn in.
  void bildtaktSetzen(Bildtakt* takt);

 protected:
  void changeEvent(QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void uebernehmen();  // gives the label the text last set and asks for its size
  void groesseAnpassenSpaeter();

  mutable QString text_;
  Textform form_ = nullptr;  // with wert_: set and not yet made text_
  std::int32_t wert_ = 0;
  mutable bool neuDa_ = false;
  QTimer zeigen_;  // hands the text to the label without a frame
  Bildtakt* takt_ = nullptr;
  bool vorgemerkt_ = false;  // the next frame hands the text over
};
