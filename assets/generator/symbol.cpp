#include "symbol.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

#include "formen.h"

namespace {

constexpr Farbe kBlau{0, 0, 0.5};
constexpr Farbe kGelb{1, 1, 0};
constexpr Farbe kRot{1, 0, 0};
constexpr Farbe kCyan{0, 1, 1};

constexpr int kRaster = 32;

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

// A sine line; the vertical distance is scaled by the slope so that the line
// keeps its thickness where it runs steep.
Form welle(double mitte) {
  constexpr double kAmplitude = 2;
  constexpr double kWellenzahl = 2 * std::numbers::pi / 14;
  return [=](double x, double y) {
    if (x < 2 || x > 30) return false;
    const double f = mitte + kAmplitude * std::sin(kWellenzahl * (x - 2));
    const double steigung =
        kAmplitude * kWellenzahl * std::cos(kWellenzahl * (x - 2));
    return std::abs(y - f) / std::hypot(1.0, steigung) < 0.8;
  };
}

}  // namespace

Leinwand symbolZeichnen(int groesse) {
  const double massstab = static_cast<double>(groesse) / kRaster;
  Leinwand l(groesse, groesse, kBlau, groesse == kRaster ? 1 : 4, massstab);
  const Rahmen alles{0, 0, kRaster, kRaster};

  for (double mitte : {5.0, 11.0, 17.0})
    l.malen(alles, welle(mitte), einfarbig(kGelb));

  const Punkt fuss{3.5, 21};
  const Punkt spitze{29.5, 2};
  const double dx = spitze.x - fuss.x, dy = spitze.y - fuss.y;
  const double laenge = std::hypot(dx, dy);
  const double ux = dx / laenge, uy = dy / laenge;
  constexpr double kKopf = 7, kKopfbreite = 4;
  const Punkt hals{spitze.x - ux * kKopf, spitze.y - uy * kKopf};
  l.malen(alles, strecke(fuss, {hals.x + ux, hals.y + uy}, 1.1),
          einfarbig(kRot));
  l.malen(alles,
          vieleck({spitze,
                   {hals.x - uy * kKopfbreite, hals.y + ux * kKopfbreite},
                   {hals.x + uy * kKopfbreite, hals.y - ux * kKopfbreite}}),
          einfarbig(kRot));

  constexpr double kLinks = 2, kOben = 23;
  for (std::size_t zeile = 0; zeile < kQwirp.size(); ++zeile) {
    for (std::size_t spalte = 0; spalte < kQwirp[zeile].size(); ++spalte) {
      if (kQwirp[zeile][spalte] != '#') continue;
      const Rahmen zelle{kLinks + spalte, kOben + zeile, kLinks + spalte + 1,
                         kOben + zeile + 1};
      l.malen(zelle, rechteck(zelle), einfarbig(kCyan));
    }
  }
  return l;
}
