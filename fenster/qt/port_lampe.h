// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "texte/meldung.h"

// The small lamp beside the Port group's caption: filled green while the
// port is open, a red ring while it is not. Its tooltip says why.
class PortLampe : public QWidget {
  Q_OBJECT

 public:
  explicit PortLampe(QWidget* parent = nullptr);

  bool offen() const { return offen_; }
  // text: the core's port message, shown in the chosen language.
  void zeigen(bool offen, const Meldung& text);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void beschreiben();

  bool offen_ = false;
  Meldung text_;
};
