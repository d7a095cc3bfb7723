// SPDX-License-Identifier: GPL-3.0-or-later
#include "formen.h"

#include <algorithm>
#include <cmath>
#include <utility>

Form rechteck(const Rahmen& r) {
  return [r](double x, double y) {
    return x >= r.links && x < r.rechts && y >= r.oben && y < r.unten;
  };
}

Form ellipse(double mx, double my, double rx, double ry) {
  return [=](double x, double y) {
    const double u = (x - mx) / rx;
    const double v = (y - my) / ry;
    return u * u + v * v <= 1;
  };
}

Form vieleck(std::vector<Punkt> ecken) {
  return [ecken = std::move(ecken)](double x, double y) {
    bool innen = false;
    for (std::size_t i = 0, j = ecken.size() - 1; i < ecken.size(); j = i++) {
      const Punkt& a = ecken[i];
      const Punkt& b = ecken[j];
      if ((a.y > y) != (b.y > y) &&
          x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) {
        innen = !innen;
      }
    }
    return innen;
  };
}

Form strecke(Punkt a, Punkt b, double halbeBreite) {
  return [=](double x, double y) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double t = std::clamp(
        ((x - a.x) * dx + (y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(x - (a.x + t * dx), y - (a.y + t * dy)) <= halbeBreite;
  };
}

Form ohne(Form a, Form b) {
  return [a = std::move(a), b = std::move(b)](double x, double y) {
    return a(x, y) && !b(x, y);
  };
}

Rahmen umfang(const std::vector<Punkt>& ecken) {
  Rahmen r{ecken[0].x, ecken[0].y, ecken[0].x, ecken[0].y};
  for (const Punkt& p : ecken) {
    r = {std::min(r.links, p.x), std::min(r.oben, p.y), std::max(r.rechts, p.x),
         std::max(r.unten, p.y)};
  }
  return r;
}

Schattierung einfarbig(Farbe f, double deckkraft) {
  return [=](double, double) { return Ton{f, deckkraft}; };
}
