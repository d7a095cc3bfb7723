// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "fenster/skalenrad.h"

class QGroupBox;
class Beschriftung;
class QWheelEvent;

// The mouse wheel over the "Frequenz" group (fenster/skalenrad.h) on the
// window: the fields of the dial text in pixels of the label's font, the
// digit under the pointer with a light tint of the selection colour as its
// ground, and the wheel's events passed on as notches.
class Skalenrad : public QObject {
  Q_OBJECT

 public:
  // Runs the command for `rasten` notches (positive: up): by the place value
  // under the pointer, or by whole steps when there is none.
  using Drehen = std::function<void(int rasten, std::optional<std::int32_t> stellenwert)>;

  // `skala` shows the dial text inside `gruppe`; both keep their look and
  // place. The tooltip of the group tells how the wheel works, in the
  // chosen language.
  Skalenrad(QGroupBox* gruppe, Beschriftung* skala, Drehen drehen);

 protected:
  bool eventFilter(QObject* ziel, QEvent* event) override;

 private:
  static std::array<int, 128> leereBreiten() {
    std::array<int, 128> b;
    b.fill(-1);
    return b;
  }
  // Points and rectangles are in the group's coordinates.
  std::optional<Ziffernfeld> feldBei(QPoint punkt) const;
  QRect marke() const;  // the marked digit's field; empty when none
  void zeigerSetzen(std::optional<QPoint> punkt);
  void einzugMessen();
  void hinweisSetzen();
  void drehen(const QWheelEvent& rad, QPoint punkt);

  QGroupBox* gruppe_;
  Beschriftung* skala_;
  Drehen drehen_;
  int einzug_ = 0;  // from the label's left edge to its text
  mutable std::array<int, 128> breiten_ = leereBreiten();  // advance of each ASCII character; -1: not yet
  std::optional<QPoint> zeiger_;  // the pointer while it is over the group
  QRect markiert_;                // the field last marked
  Rasten rasten_;
};
