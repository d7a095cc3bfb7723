// SPDX-License-Identifier: GPL-3.0-or-later
#include "empfaenger.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>
#include <vector>

#include "formen.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr Farbe kWeiss{1, 1, 1};
constexpr Farbe kElfenbein{0.93, 0.89, 0.76};
constexpr Farbe kMessing{0.78, 0.6, 0.28};

// The cabinet: front face, and the offset by which its back edges appear
// (seen a little from above and from the right).
constexpr double kLinks = 18, kRechts = 336, kOben = 294, kUnten = 438;
constexpr double kTiefeX = 34, kTiefeY = -30;

struct Normale {
  double x, y, z;
};

// Light from the upper left, in front of the picture; the viewer looks
// straight in.
Farbe beleuchten(Farbe grund, Normale n, double glanz, double haerte) {
  const double lx = -0.45, ly = -0.6, lz = 0.66;
  const double ll = std::hypot(lx, ly, lz);
  const double hx = lx / ll, hy = ly / ll, hz = lz / ll + 1;
  const double hl = std::hypot(hx, hy, hz);
  const double diffus = std::max(0.0, (n.x * lx + n.y * ly + n.z * lz) / ll);
  const double spiegel =
      std::pow(std::max(0.0, (n.x * hx + n.y * hy + n.z * hz) / hl), haerte);
  const Farbe f = mal(grund, 0.35 + 0.8 * diffus);
  return {f.r + glanz * spiegel, f.g + glanz * spiegel, f.b + glanz * spiegel};
}

double gitterwert(int x, int y) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                    static_cast<std::uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<double>((h ^ (h >> 16)) & 0xFFFF) / 65535.0;
}

// Smooth value noise between 0 and 1.
double rauschen(double x, double y) {
  const double fx = std::floor(x), fy = std::floor(y);
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  const auto glatt = [](double t) { return t * t * (3 - 2 * t); };
  const double tx = glatt(x - fx), ty = glatt(y - fy);
  const double oben =
      gitterwert(ix, iy) + (gitterwert(ix + 1, iy) - gitterwert(ix, iy)) * tx;
  const double unten =
      gitterwert(ix, iy + 1) +
      (gitterwert(ix + 1, iy + 1) - gitterwert(ix, iy + 1)) * tx;
  return oben + (unten - oben) * ty;
}

// Wood whose grain runs along x: growth rings as bands across y, bent by slow
// noise, with fine streaks along the fibre.
Farbe holz(double x, double y, Farbe ton) {
  const double w = y * 0.085 + 1.8 * rauschen(x * 0.007, y * 0.02) +
                   0.3 * std::sin(x * 0.02);
  const double ring = 0.5 + 0.5 * std::sin(w * 2 * kPi);
  const double faser = rauschen(x * 0.04, y * 1.3);
  return mal(ton, 1.1 - 0.3 * std::pow(ring, 4) - 0.14 * faser);
}

// Covers fully at the centre and fades to nothing at the ellipse's edge.
Schattierung weich(Farbe f, double deckkraft, double mx, double my, double rx,
                   double ry) {
  return [=](double x, double y) {
    const double u = (x - mx) / rx, v = (y - my) / ry;
    const double rest = std::max(0.0, 1 - u * u - v * v);
    return Ton{f, deckkraft * rest * rest};
  };
}

void bodenschatten(Leinwand& l) {
  const double mx = (kLinks + kRechts + kTiefeX) / 2, my = kUnten - 4;
  const double rx = (kRechts - kLinks) / 2 + 40, ry = 18;
  l.malen({mx - rx, my - ry, mx + rx, my + ry}, ellipse(mx, my, rx, ry),
          weich({0.25, 0.25, 0.27}, 0.55, mx, my, rx, ry));
}

// The horn: a straight neck rising from behind the cabinet, a bend to the
// upper left, and a bell that flares exponentially to the mouth.
namespace horn {

constexpr double kHalsX = 342, kHalsUnten = 300, kBiegung = 182;
constexpr double kBogenradius = 40, kWinkel = 68 * kPi / 180;
constexpr double kHalsradius = 6.5, kTrichteranfang = 8.5, kMuendung = 72;
constexpr double kTrichterlaenge = 178;
constexpr double kMx = kHalsX - kBogenradius, kMy = kBiegung;  // bend centre
// Axis of the bell and the direction across it.
const double kAx = -std::sin(kWinkel), kAy = -std::cos(kWinkel);
const double kQx = -kAy, kQy = kAx;
const double kBx = kMx + kBogenradius * std::cos(kWinkel);
const double kBy = kMy - kBogenradius * std::sin(kWinkel);
const double kOx = kBx + kTrichterlaenge * kAx,
             kOy = kBy + kTrichterlaenge * kAy;
constexpr double kMuendungTiefe = 0.36;  // the mouth seen at a slant

double trichterradius(double u) {
  constexpr double k = 4.2;
  return kTrichteranfang + (kMuendung - kTrichteranfang) *
                               (std::exp(k * u / kTrichterlaenge) - 1) /
                               (std::exp(k) - 1);
}

// Where a point lies across the tube: s from -1 to 1, and the direction of
// the tube's cross-section in the picture.
struct Quer {
  bool innen = false;
  double s = 0, qx = 0, qy = 0;
};

Quer quer(double x, double y) {
  if (y >= kBiegung && y <= kHalsUnten && std::abs(x - kHalsX) < kHalsradius) {
    return {true, (x - kHalsX) / kHalsradius, 1, 0};
  }
  const double dx = x - kMx, dy = y - kMy;
  const double phi = std::atan2(-dy, dx);
  if (phi >= 0 && phi <= kWinkel) {
    const double d = std::hypot(dx, dy);
    const double r =
        kHalsradius + (kTrichteranfang - kHalsradius) * phi / kWinkel;
    if (std::abs(d - kBogenradius) < r)
      return {true, (d - kBogenradius) / r, dx / d, dy / d};
  }
  const double u = (x - kBx) * kAx + (y - kBy) * kAy;
  const double v = (x - kBx) * kQx + (y - kBy) * kQy;
  if (u >= 0 && u <= kTrichterlaenge) {
    const double r = trichterradius(u);
    if (std::abs(v) < r) return {true, v / r, kQx, kQy};
  }
  return {};
}

void zeichnen(Leinwand& l) {
  const Rahmen alles{0, 0, static_cast<double>(l.breite()), kHalsUnten};
  l.malen(
      alles, [](double x, double y) { return quer(x, y).innen; },
      [](double x, double y) {
        const Quer q = quer(x, y);
        const double z = std::sqrt(std::max(0.0, 1 - q.s * q.s));
        return Ton{beleuchten({0.05, 0.05, 0.06}, {q.s * q.qx, q.s * q.qy, z},
                              0.7, 25)};
      });

  // The mouth: the inside of the bell, darker towards the throat, with a
  // polished rim.
  const double a = kMuendung, b = kMuendung * kMuendungTiefe;
  const auto lage = [=](double x, double y) {
    const double u = ((x - kOx) * kAx + (y - kOy) * kAy) / b;
    const double v = ((x - kOx) * kQx + (y - kOy) * kQy) / a;
    return std::pair{u, v};
  };
  const Rahmen mund{kOx - a, kOy - a, kOx + a, kOy + a};
  l.malen(
      mund,
      [=](double x, double y) {
        const auto [u, v] = lage(x, y);
        return u * u + v * v <= 1;
      },
      [=](double x, double y) {
        const auto [u, v] = lage(x, y);
        const double rho = std::hypot(u, v);
        if (rho > 0.92) {
          return Ton{
              beleuchten({0.3, 0.3, 0.32}, {-v * kQx, -v * kQy, 0.5}, 1.0, 6)};
        }
        // The throat lies behind the middle, a little towards the neck;
        // the light falls on the far, lower wall inside.
        const double tiefe = std::min(1.0, std::hypot(u + 0.35, v * 1.1));
        const double hell = 0.02 + 0.42 * std::pow(tiefe, 2) * (0.6 - 0.45 * v);
        return Ton{{hell, hell, hell * 1.08}};
      });
}

}  // namespace horn

void gehaeuse(Leinwand& l) {
  const std::vector<Punkt> deckel{{kLinks, kOben},
                                  {kRechts, kOben},
                                  {kRechts + kTiefeX, kOben + kTiefeY},
                                  {kLinks + kTiefeX, kOben + kTiefeY}};
  l.malen(umfang(deckel), vieleck(deckel), [](double x, double y) {
    const double t = (kOben - y) / -kTiefeY;  // 0 at the front, 1 at the back
    return Ton{holz(x - t * kTiefeX + 40, 600 + t * 110, {0.66, 0.41, 0.21})};
  });

  const std::vector<Punkt> seite{{kRechts, kOben},
                                 {kRechts + kTiefeX, kOben + kTiefeY},
                                 {kRechts + kTiefeX, kUnten + kTiefeY},
                                 {kRechts, kUnten}};
  l.malen(umfang(seite), vieleck(seite), [](double x, double y) {
    const double t = (x - kRechts) / kTiefeX;
    return Ton{holz(300 + t * 160, y - t * kTiefeY, {0.38, 0.21, 0.1})};
  });

  const Rahmen front{kLinks, kOben, kRechts, kUnten};
  l.malen(front, rechteck(front), [](double x, double y) {
    return Ton{holz(x, y, {0.56, 0.32, 0.15})};
  });

  // Worn, lighter edges where the faces meet catch the light.
  l.malen({kLinks, kOben, kRechts + 1, kOben + 2},
          rechteck({kLinks, kOben, kRechts + 1, kOben + 2}),
          einfarbig({0.86, 0.62, 0.38}, 0.6));
  l.malen({kRechts - 1, kOben, kRechts + 1, kUnten},
          rechteck({kRechts - 1, kOben, kRechts + 1, kUnten}),
          einfarbig({0.8, 0.56, 0.34}, 0.45));
}

constexpr Rahmen kPlatte{kLinks + 16, kOben + 14, kRechts - 16, kUnten - 14};

void frontplatte(Leinwand& l) {
  // The panel sits in the frame; its shadow falls on the wood below right.
  const Rahmen schatten{kPlatte.links + 2, kPlatte.oben + 2, kPlatte.rechts + 3,
                        kPlatte.unten + 3};
  l.malen(schatten, rechteck(schatten), einfarbig({0.12, 0.06, 0.03}, 0.5));
  l.malen(kPlatte, rechteck(kPlatte), [](double x, double y) {
    // Polished ebonite: nearly black, with a faint diagonal sheen.
    const double schein =
        0.07 * std::exp(-std::pow((x * 0.7 + y - 470) / 45, 2));
    const double g = 0.055 + schein;
    return Ton{{g, g, g * 1.1}};
  });
}

void schraube(Leinwand& l, double mx, double my, double r) {
  l.malen({mx - r, my - r, mx + r, my + r}, ellipse(mx, my, r, r),
          [=](double x, double y) {
            const double u = (x - mx) / r, v = (y - my) / r;
            const double z = std::sqrt(std::max(0.0, 1 - u * u - v * v));
            const bool schlitz = std::abs(u - v) < 0.22;
            return Ton{beleuchten(schlitz ? mal(kMessing, 0.3) : kMessing,
                                  {u, v, z}, 0.7, 20)};
          });
}

// A tuning dial: an engraved scale disc and a knurled knob with a pointer,
// and the fixed index mark on the panel above.
void skala(Leinwand& l, double mx, double my, double zeigerGrad) {
  constexpr double kScheibe = 36, kKnopf = 17;
  l.malen({mx - kScheibe, my - kScheibe, mx + kScheibe + 4, my + kScheibe + 4},
          ellipse(mx + 2.5, my + 3, kScheibe, kScheibe),
          einfarbig({0, 0, 0}, 0.6));
  l.malen({mx - kScheibe, my - kScheibe, mx + kScheibe, my + kScheibe},
          ellipse(mx, my, kScheibe, kScheibe), [=](double x, double y) {
            const double u = (x - mx) / kScheibe, v = (y - my) / kScheibe;
            const double rho = std::hypot(u, v);
            // Flat, with a bevelled edge.
            const double kipp = (rho - 0.9) * 6;
            const Normale n =
                rho > 0.9
                    ? Normale{u / rho * kipp, v / rho * kipp, 1 - kipp * 0.4}
                    : Normale{0, 0, 1};
            return Ton{beleuchten({0.09, 0.085, 0.08}, n, 0.35, 30)};
          });

  // Twenty divisions over 240 degrees, a long mark every fifth.
  for (int i = 0; i <= 20; ++i) {
    const double w = (210 - i * 12) * kPi / 180;
    const double cw = std::cos(w), sw = -std::sin(w);
    const double innen = i % 5 == 0 ? 23 : 27.5;
    l.malen({mx - kScheibe, my - kScheibe, mx + kScheibe, my + kScheibe},
            strecke({mx + cw * innen, my + sw * innen},
                    {mx + cw * 32, my + sw * 32}, i % 5 == 0 ? 0.75 : 0.5),
            einfarbig(kElfenbein));
  }
  l.malen({mx - 3, my - kScheibe - 7, mx + 3, my - kScheibe},
          vieleck({{mx - 3, my - kScheibe - 6},
                   {mx + 3, my - kScheibe - 6},
                   {mx, my - kScheibe - 1}}),
          einfarbig(kElfenbein));

  l.malen({mx - kKnopf, my - kKnopf, mx + kKnopf + 4, my + kKnopf + 4},
          ellipse(mx + 2.5, my + 3, kKnopf, kKnopf), einfarbig({0, 0, 0}, 0.5));
  l.malen({mx - kKnopf, my - kKnopf, mx + kKnopf, my + kKnopf},
          ellipse(mx, my, kKnopf, kKnopf), [=](double x, double y) {
            const double u = (x - mx) / kKnopf, v = (y - my) / kKnopf;
            const double rho = std::hypot(u, v);
            if (rho < 0.62) {
              return Ton{beleuchten({0.13, 0.11, 0.1}, {u * 0.3, v * 0.3, 0.95},
                                    0.5, 25)};
            }
            // The knurled skirt: ribs around the rim.
            const double rippe = 0.5 + 0.5 * std::cos(std::atan2(v, u) * 28);
            const double kipp = 0.35 + 0.5 * (rho - 0.62) / 0.38;
            const double nx = u / rho * kipp, ny = v / rho * kipp;
            return Ton{
                mal(beleuchten({0.12, 0.1, 0.09},
                               {nx, ny, std::sqrt(1 - kipp * kipp)}, 0.6, 18),
                    0.75 + 0.35 * rippe)};
          });
  const double w = zeigerGrad * kPi / 180;
  l.malen({mx - kKnopf, my - kKnopf, mx + kKnopf, my + kKnopf},
          strecke({mx, my},
                  {mx + std::cos(w) * (kKnopf - 2),
                   my - std::sin(w) * (kKnopf - 2)},
                  1.1),
          einfarbig(kElfenbein));
}

void bedienelemente(Leinwand& l) {
  const double mitte = (kPlatte.links + kPlatte.rechts) / 2;
  const double hoehe = kPlatte.oben + 52;
  skala(l, mitte - 90, hoehe, 150);
  skala(l, mitte, hoehe, 75);
  skala(l, mitte + 90, hoehe, 20);

  // Two small rheostat knobs below, between the dials.
  for (double x : {mitte - 45, mitte + 45}) {
    const double y = kPlatte.unten - 16, r = 8;
    l.malen({x - r, y - r, x + r + 3, y + r + 3}, ellipse(x + 1.5, y + 2, r, r),
            einfarbig({0, 0, 0}, 0.5));
    l.malen({x - r, y - r, x + r, y + r}, ellipse(x, y, r, r),
            [=](double px, double py) {
              const double u = (px - x) / r, v = (py - y) / r;
              return Ton{beleuchten(
                  {0.13, 0.11, 0.1},
                  {u * 0.7, v * 0.7, std::sqrt(1 - 0.49 * (u * u + v * v))},
                  0.6, 20)};
            });
  }

  for (double x : {kPlatte.links + 7, kPlatte.rechts - 7}) {
    for (double y : {kPlatte.oben + 7, kPlatte.unten - 7})
      schraube(l, x, y, 3.5);
  }
}

// A bright-emitter valve standing in its socket on the cabinet's lid: a round
// clear bulb on a narrow neck, the anode inside lit by the filament's glow.
namespace roehre {

constexpr double kSockel = 13, kSockelradius = 11;
constexpr double kHals = 7, kKugel = 20, kKugelMitte = 45, kSpitze = 7;
constexpr double kAnodeBreite = 9, kAnodeHoehe = 13;

// Half the width of the glass at height h above the socket, negative above
// the glass.
double halbbreite(double h) {
  if (h < 0) return -1;
  const double ueberKugel = h - kKugelMitte - kKugel;
  // The sealed-off pumping tip on top.
  const double spitze =
      ueberKugel > -4 && ueberKugel < kSpitze
          ? 2.4 * std::sqrt(1 - std::max(0.0, ueberKugel) / kSpitze)
          : -1;
  const double kugel =
      std::sqrt(std::max(0.0, kKugel * kKugel - std::pow(h - kKugelMitte, 2)));
  if (h > kKugelMitte) return std::max(kugel > 0 ? kugel : -1, spitze);
  // A smooth maximum rounds the shoulder where the neck meets the ball.
  constexpr double k = 0.6;
  return std::log(std::exp(k * kugel) + std::exp(k * kHals)) / k;
}

Form glas(double mx, double sockelOben, double zugabe) {
  return [=](double x, double y) {
    const double w = halbbreite(sockelOben - y);
    return w >= 0 && std::abs(x - mx) < w + zugabe;
  };
}

void zeichnen(Leinwand& l, double mx, double fuss) {
  const double oben = fuss - kSockel;
  const double kugelY = oben - kKugelMitte;
  const Rahmen um{mx - 40, oben - kKugelMitte - kKugel - kSpitze - 2, mx + 40,
                  fuss + 6};

  l.malen(um, ellipse(mx + 8, fuss + 1, 19, 5),
          weich({0.1, 0.05, 0.02}, 0.6, mx + 8, fuss + 1, 19, 5));

  // Socket: a brass cylinder.
  const auto zylinder = [=](double x, double) {
    const double u = std::clamp((x - mx) / kSockelradius, -1.0, 1.0);
    return Ton{beleuchten(kMessing, {u, 0, std::sqrt(1 - u * u)}, 0.6, 16)};
  };
  l.malen(um, ellipse(mx, fuss, kSockelradius, 3), zylinder);
  l.malen(um, rechteck({mx - kSockelradius, oben, mx + kSockelradius, fuss}),
          zylinder);
  l.malen(um, ellipse(mx, oben, kSockelradius, 3),
          [](double, double) { return Ton{mal(kMessing, 1.15)}; });

  // Glass: a faint outline and tint first, so the parts inside stay clear.
  l.malen(um, ohne(glas(mx, oben, 1.0), glas(mx, oben, 0)),
          einfarbig({0.35, 0.37, 0.42}, 0.55));
  // Glass seen edge-on near the outline looks darker than seen face-on.
  l.malen(um, glas(mx, oben, 0), [=](double x, double y) {
    const double rand = std::abs(x - mx) / std::max(1.0, halbbreite(oben - y));
    return Ton{{0.72, 0.78, 0.86}, 0.1 + 0.4 * std::pow(rand, 6)};
  });

  // The pinch and the wires holding the electrodes.
  l.malen(um, rechteck({mx - 4, oben - 12, mx + 4, oben}),
          einfarbig(kWeiss, 0.3));
  for (double dx : {-3.5, 3.5}) {
    l.malen(um, strecke({mx + dx, oben - 10}, {mx + dx, kugelY + 10}, 0.45),
            einfarbig({0.45, 0.45, 0.48}));
  }
  // The anode: a small metal cylinder.
  l.malen(um,
          rechteck({mx - kAnodeBreite, kugelY - kAnodeHoehe, mx + kAnodeBreite,
                    kugelY + kAnodeHoehe}),
          [=](double x, double) {
            const double u = (x - mx) / kAnodeBreite;
            return Ton{beleuchten({0.55, 0.55, 0.58},
                                  {u, 0, std::sqrt(std::max(0.0, 1 - u * u))},
                                  0.5, 12)};
          });

  // The glow: a hot core, fading to orange, a little beyond the glass.
  l.malen(
      um, ellipse(mx, kugelY, kKugel + 9, kKugel + 9), [=](double x, double y) {
        const double d = std::hypot(x - mx, y - kugelY);
        const double kern = std::exp(-std::pow(d / 6, 2));
        const Farbe f = mischen({1, 0.5, 0.1}, {1, 0.95, 0.7}, kern);
        return Ton{f, std::min(1.0, 0.55 * std::exp(-std::pow(d / 12, 2)) +
                                        0.3 * std::exp(-std::pow(d / 24, 2)) +
                                        0.5 * kern)};
      });

  // Reflections on the ball.
  l.malen(um, ellipse(mx - 10, kugelY - 6, 3.5, 10),
          weich(kWeiss, 0.85, mx - 10, kugelY - 6, 3.5, 10));
  l.malen(um, ellipse(mx + 12, kugelY + 6, 1.8, 5),
          weich(kWeiss, 0.5, mx + 12, kugelY + 6, 1.8, 5));
}

}  // namespace roehre

}  // namespace

Leinwand empfaengerZeichnen() {
  Leinwand l(394, 470, kWeiss, 4);
  bodenschatten(l);
  horn::zeichnen(l);
  gehaeuse(l);
  frontplatte(l);
  bedienelemente(l);
  const double fuss = kOben + kTiefeY * 0.35;
  for (double x : {92.0, 164.0, 236.0, 308.0}) {
    roehre::zeichnen(l, x + kTiefeX * 0.35, fuss);
  }
  return l;
}
