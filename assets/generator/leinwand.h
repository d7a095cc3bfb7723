// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <vector>

// Channels from 0 to 1, so that shading can be plain arithmetic.
struct Farbe {
  double r = 0, g = 0, b = 0;
};

inline Farbe mischen(Farbe a, Farbe b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

inline Farbe mal(Farbe a, double f) { return {a.r * f, a.g * f, a.b * f}; }

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend auto operator<=>(const Rgb&, const Rgb&) = default;
};

// A colour and how much it covers what lies below (1 = opaque).
struct Ton {
  Farbe farbe;
  double deckkraft = 1;
};

// Both take drawing units, not pixels.
using Form = std::function<bool(double x, double y)>;
using Schattierung = std::function<Ton(double x, double y)>;

struct Rahmen {
  double links, oben, rechts, unten;
};

// An RGB picture that is painted shape by shape. Every pixel is sampled on an
// n x n grid, which smooths the edges and the shading alike.
class Leinwand {
 public:
  // massstab: pixels per drawing unit, so that one design can be drawn at
  // several sizes.
  Leinwand(int breite, int hoehe, Farbe grund, int abtastungProAchse,
           double massstab = 1);

  // Paints ton wherever form holds; only pixels inside rahmen are visited.
  void malen(const Rahmen& rahmen, const Form& form, const Schattierung& ton);

  int breite() const { return breite_; }
  int hoehe() const { return hoehe_; }
  Rgb rgb(int x, int y) const;

 private:
  int breite_;
  int hoehe_;
  int abtastung_;
  double massstab_;
  std::vector<Farbe> pixel_;
};
