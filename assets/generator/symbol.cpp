/*
 * Draws one icon design in two ways, as pixels on a Leinwand and as SVG text. Both take the
 * colours, the wave centres, the arrow's corners and the letter grid from the same constants and
 * helpers, so a change there shows in both. Coordinates are units of a 32 x 32 grid with y growing
 * downwards. Both paint ground, waves, arrow and letters in this order, which must stay the same,
 * as later shapes cover earlier ones.
 */
#include "symbol.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <sstream>
#include <string_view>

#include "formen.h"

namespace {

constexpr Farbe kBlau{0, 0, 0.5};
constexpr Farbe kGelb{1, 1, 0};
constexpr Farbe kRot{1, 0, 0};
constexpr Farbe kCyan{0, 1, 1};

constexpr int kRaster = 32;

// Three sine lines from x = 2 to 30.
constexpr std::array<double, 3> kWellen{5, 11, 17};
constexpr double kWelleAnfang = 2, kWelleEnde = 30;
constexpr double kAmplitude = 2;
// One period is 14 units, so the 28 units from x = 2 to 30 hold exactly two, and each line starts
// and ends at its centre height.
constexpr double kWellenzahl = 2 * std::numbers::pi / 14;
constexpr double kWelleHalbeDicke = 0.8;

double welleY(double mitte, double x) {
  return mitte + kAmplitude * std::sin(kWellenzahl * (x - kWelleAnfang));
}

// The arrow: a shaft with round ends up to the neck, and a triangular head.
struct Pfeil {
  Punkt fuss, schaftEnde, spitze, links, rechts;
};
constexpr double kSchaftHalbeBreite = 1.1;

Pfeil pfeil() {
  const Punkt fuss{3.5, 21};
  const Punkt spitze{29.5, 2};
  const double dx = spitze.x - fuss.x, dy = spitze.y - fuss.y;
  const double laenge = std::hypot(dx, dy);
  // (ux, uy) points along the arrow and has length 1, here about (0.81, -0.59); (-uy, ux) is at
  // right angles to it and sets the two rear corners of the head.
  const double ux = dx / laenge, uy = dy / laenge;
  constexpr double kKopf = 7, kKopfbreite = 4;
  const Punkt hals{spitze.x - ux * kKopf, spitze.y - uy * kKopf};
  // The shaft runs one unit past the neck into the head, so the two overlap without a gap.
  return {fuss,
          {hals.x + ux, hals.y + uy},
          spitze,
          {hals.x - uy * kKopfbreite, hals.y + ux * kKopfbreite},
          {hals.x + uy * kKopfbreite, hals.y - ux * kKopfbreite}};
}

// The word in 5 x 7 capitals with one column between letters: 27 pixels,
// which leaves a margin on a 32-pixel icon.
// clang-format off
constexpr std::array<std::string_view, 7> kQwirp{
    ".###. #...# ### ####. ####.",
    "#...# #...# .#. #...# #...#",
    "#...# #...# .#. #...# #...#",
    "#...# #.#.# .#. ####. ####.",
    "#.#.# #.#.# .#. #.#.. #....",
    "#..#. ##.## .#. #..#. #....",
    ".##.# #...# ### #...# #....",
};
// clang-format on
constexpr double kSchriftLinks = 2, kSchriftOben = 23;

// A sine line; the vertical distance is scaled by the slope so that the line
// keeps its thickness where it runs steep.
Form welle(double mitte) {
  return [=](double x, double y) {
    if (x < kWelleAnfang || x > kWelleEnde) return false;
    const double steigung =
        kAmplitude * kWellenzahl * std::cos(kWellenzahl * (x - kWelleAnfang));
    // The slope is steepest at the centre height, about 0.90; there the divisor is about 1.34 and
    // the line reaches about 1.08 units up and down instead of 0.8.
    return std::abs(y - welleY(mitte, x)) / std::hypot(1.0, steigung) < kWelleHalbeDicke;
  };
}

std::string farbe(Farbe f) {
  // Room for '#', six digits and the terminator, so each channel must lie between 0 and 1. 0.5 *
  // 255 = 127.5 rounds up to 128, and kBlau becomes #000080.
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", static_cast<unsigned>(std::lround(f.r * 255)),
                static_cast<unsigned>(std::lround(f.g * 255)),
                static_cast<unsigned>(std::lround(f.b * 255)));
  return text;
}

}  // namespace

Leinwand symbolZeichnen(int groesse) {
  const double massstab = static_cast<double>(groesse) / kRaster;
  Leinwand l(groesse, groesse, kBlau, groesse == kRaster ? 1 : 4, massstab);
  const Rahmen alles{0, 0, kRaster, kRaster};

  for (double mitte : kWellen) l.malen(alles, welle(mitte), einfarbig(kGelb));

  const Pfeil p = pfeil();
  l.malen(alles, strecke(p.fuss, p.schaftEnde, kSchaftHalbeBreite), einfarbig(kRot));
  l.malen(alles, vieleck({p.spitze, p.links, p.rechts}), einfarbig(kRot));

  // 27 columns and 7 rows from (2, 23) end at x = 29 and y = 30, inside the grid.
  for (std::size_t zeile = 0; zeile < kQwirp.size(); ++zeile) {
    for (std::size_t spalte = 0; spalte < kQwirp[zeile].size(); ++spalte) {
      if (kQwirp[zeile][spalte] != '#') continue;
      const Rahmen zelle{kSchriftLinks + spalte, kSchriftOben + zeile,
                         kSchriftLinks + spalte + 1, kSchriftOben + zeile + 1};
      l.malen(zelle, rechteck(zelle), einfarbig(kCyan));
    }
  }
  return l;
}

std::string symbolSvg() {
  std::ostringstream s;
  // Three decimals for the coordinates; whole numbers such as the run widths print without any.
  s.setf(std::ios::fixed);
  s.precision(3);
  s << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    << "<!-- SPDX-License-Identifier: GPL-3.0-or-later -->\n"
    << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kRaster << "\" height=\"" << kRaster
    << "\" viewBox=\"0 0 " << kRaster << ' ' << kRaster << "\">\n"
    << "  <rect width=\"" << kRaster << "\" height=\"" << kRaster << "\" fill=\"" << farbe(kBlau)
    << "\"/>\n";

  s << "  <g fill=\"none\" stroke=\"" << farbe(kGelb) << "\" stroke-width=\""
    << 2 * kWelleHalbeDicke << "\">\n";
  for (double mitte : kWellen) {
    s << "    <polyline points=\"";
    for (double x = kWelleAnfang; x <= kWelleEnde + 1e-9; x += 0.25) {
      s << (x > kWelleAnfang ? " " : "") << x << ',' << welleY(mitte, x);
    }
    s << "\"/>\n";
  }
  s << "  </g>\n";

  const Pfeil p = pfeil();
  s << "  <line x1=\"" << p.fuss.x << "\" y1=\"" << p.fuss.y << "\" x2=\"" << p.schaftEnde.x
    << "\" y2=\"" << p.schaftEnde.y << "\" stroke=\"" << farbe(kRot) << "\" stroke-width=\""
    << 2 * kSchaftHalbeBreite << "\" stroke-linecap=\"round\"/>\n";
  s << "  <polygon points=\"" << p.spitze.x << ',' << p.spitze.y << ' ' << p.links.x << ','
    << p.links.y << ' ' << p.rechts.x << ',' << p.rechts.y << "\" fill=\"" << farbe(kRot)
    << "\"/>\n";

  // Each run of letter pixels in a row as one rectangle.
  s << "  <g fill=\"" << farbe(kCyan) << "\">\n";
  for (std::size_t zeile = 0; zeile < kQwirp.size(); ++zeile) {
    const std::string_view reihe = kQwirp[zeile];
    // The body moves anfang itself: past one gap, or past a whole run.
    for (std::size_t anfang = 0; anfang < reihe.size();) {
      if (reihe[anfang] != '#') {
        ++anfang;
        continue;
      }
      std::size_t ende = anfang;
      while (ende < reihe.size() && reihe[ende] == '#') ++ende;
      // The first row of the first letter, .###., becomes one rectangle at x = 3 with width 3.
      s << "    <rect x=\"" << kSchriftLinks + anfang << "\" y=\"" << kSchriftOben + zeile
        << "\" width=\"" << ende - anfang << "\" height=\"1\"/>\n";
      anfang = ende;
    }
  }
  s << "  </g>\n</svg>\n";
  return s.str();
}
