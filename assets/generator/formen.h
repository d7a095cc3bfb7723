// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "leinwand.h"

// Shapes and fills that both pictures are built from.

struct Punkt {
  double x, y;
};

Form rechteck(const Rahmen& r);
Form ellipse(double mx, double my, double rx, double ry);
// Even-odd rule, so a polygon may also be given as a ring.
Form vieleck(std::vector<Punkt> ecken);
// A straight stroke with round ends.
Form strecke(Punkt a, Punkt b, double halbeBreite);

Form ohne(Form a, Form b);

Rahmen umfang(const std::vector<Punkt>& ecken);

Schattierung einfarbig(Farbe f, double deckkraft = 1);
