// SPDX-License-Identifier: GPL-3.0-or-later
#include "bandplan/amateurband.h"

#include <vector>

#include "bandplan/bandplan.h"
#include "speicher/baender.h"

namespace {

struct Bandsegment {
  std::int64_t von, bis;  // bis not included, as in the band plan
  int band;
};

// The built-in table never changes: read once.
const std::vector<Bandsegment>& segmente() {
  static const std::vector<Bandsegment> liste = [] {
    std::vector<Bandsegment> s;
    for (const Segment& seg : bandplanLesen(kEingebauterBandplan).segmente) {
      if (const auto band = bandAusText(seg.band)) s.push_back({seg.von, seg.bis, *band});
    }
    return s;
  }();
  return liste;
}

}  // namespace

int amateurband(std::int64_t hz) {
  for (const Bandsegment& s : segmente()) {
    if (hz >= s.von && hz < s.bis) return s.band;
  }
  return -1;
}
