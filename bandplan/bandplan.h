// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "texte/meldung.h"

// What a band segment is for.
enum class Segmentart { cw, digital, baken, alle, satellit, fm };

struct Segment {
  std::int64_t von;  // Hz, included
  std::int64_t bis;  // Hz, not included
  std::string band;  // "40 m", as the file names it
  Segmentart art;
};

// A band-plan file: one segment a line, fields separated by ";":
//   from Hz ; to Hz ; band ; kind (cw, digital, beacons, all, satellite, fm)
// Lines starting with "#" and blank lines are comments. A line that is no
// segment is skipped with a note "Zeile 7: ...".
struct Bandplaninhalt {
  std::vector<Segment> segmente;
  std::vector<Meldung> hinweise;
};
Bandplaninhalt bandplanLesen(std::string_view text);

// The table shipped as bandplan/iaru_region1.txt, built into the program.
extern const char kEingebauterBandplan[];

// The user's own band plan, beside vfo.conf; it replaces the built-in one.
std::string bandplanDatei();

// The band plan the line shows: the user's file where there is one (read
// under vfo.cfg's rules; its bad lines skipped), else the built-in table.
// Display only: nothing here ever refuses or changes a frequency.
class Bandplan {
 public:
  explicit Bandplan(std::vector<Segment> segmente) : segmente_(std::move(segmente)) {}

  // The user's file or the built-in table; hinweise gets what was skipped
  // and why a file that is there was not used.
  static Bandplan laden(std::vector<Meldung>& hinweise, const std::string& datei = bandplanDatei());

  // "40 m · CW" for the first segment holding hz, "außerhalb des
  // Amateurbands" where none does.
  Meldung text(std::int64_t hz) const;

 private:
  std::vector<Segment> segmente_;
};

// The display name of a kind: "CW", "Digital", "Baken", ...
Text artText(Segmentart art);
