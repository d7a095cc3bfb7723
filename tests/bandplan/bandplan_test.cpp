// SPDX-License-Identifier: GPL-3.0-or-later
// The band plan: reading a table, and the segment at its edges.
#include "bandplan/bandplan.h"
#include "bandplan/amateurband.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

// The plan returns its answer as a message in both languages; this picks one, German unless
// stated.
std::string text(const Bandplan& plan, std::int64_t hz, Sprache sprache = Sprache::deutsch) {
  return plan.text(hz).in(sprache);
}

// The built-in table at the first and last hertz of segments and just
// outside the bands, in both languages.
TEST(Bandplan, BuiltInTableAtTheEdges) {
  // Only the segments are used here. That the table gives no complaints is checked in
  // BuiltInTableIsWhole.
  const Bandplan plan(bandplanLesen(kEingebauterBandplan).segmente);
  // A segment includes its first hertz and excludes its end: 1837999 is still CW, 1838000 already
  // Digital, and 2000000 lies outside the band.
  const struct {
    std::int64_t hz;
    const char* deutsch;
    const char* englisch;
  } faelle[] = {
      {1809999, "außerhalb des Amateurbands", "outside the amateur band"},
      {1810000, "160 m · CW", "160 m · CW"},
      {1837999, "160 m · CW", "160 m · CW"},
      {1838000, "160 m · Digital", "160 m · Digital"},
      {1999999, "160 m · alle Betriebsarten", "160 m · all modes"},
      {2000000, "außerhalb des Amateurbands", "outside the amateur band"},
      {3799999, "80 m · alle Betriebsarten", "80 m · all modes"},
      {3800000, "außerhalb des Amateurbands", "outside the amateur band"},
      {6999999, "außerhalb des Amateurbands", "outside the amateur band"},
      {7000000, "40 m · CW", "40 m · CW"},
      {7039999, "40 m · CW", "40 m · CW"},
      {7040000, "40 m · Digital", "40 m · Digital"},
      {7199999, "40 m · alle Betriebsarten", "40 m · all modes"},
      {7200000, "außerhalb des Amateurbands", "outside the amateur band"},
      {10149999, "30 m · Digital", "30 m · Digital"},
      {14074000, "20 m · Digital", "20 m · Digital"},
      {14099000, "20 m · Baken", "20 m · Beacons"},
      {14100999, "20 m · Baken", "20 m · Beacons"},
      {14101000, "20 m · alle Betriebsarten", "20 m · all modes"},
      {14350000, "außerhalb des Amateurbands", "outside the amateur band"},
      {29300000, "10 m · Satellit", "10 m · Satellite"},
      {29600000, "10 m · FM", "10 m · FM"},
      {29699999, "10 m · FM", "10 m · FM"},
      {29700000, "außerhalb des Amateurbands", "outside the amateur band"},
      {0, "außerhalb des Amateurbands", "outside the amateur band"},
      {INT32_MAX, "außerhalb des Amateurbands", "outside the amateur band"},
  };
  // Both languages are asked at every frequency, and the frequency is printed on a failure, since
  // many rows expect the same text.
  for (const auto& f : faelle) {
    EXPECT_EQ(text(plan, f.hz), f.deutsch) << f.hz;
    EXPECT_EQ(text(plan, f.hz, Sprache::englisch), f.englisch) << f.hz;
  }
}

// A remote frequency's band item, by the same table: every item is reached,
// the edges are Region 1's (3.8 MHz and 7.2 MHz lie outside), and between
// the bands there is none.
TEST(Bandplan, AmateurBandItemByTheRegionOneEdges) {
  // The items count from 0 for 160 m up to 8 for 10 m, and -1 means no band. As in the plan the
  // upper edge is excluded: 10149999 gives 3, 10150000 gives -1. Zero and negative frequencies
  // give -1 as well.
  const struct {
    std::int64_t hz;
    int band;
  } faelle[] = {
      {1809999, -1},  {1810000, 0},   {1999999, 0},   {2000000, -1},  {3500000, 1},
      {3799999, 1},   {3800000, -1},  {6999999, -1},  {7000000, 2},   {7199999, 2},
      {7200000, -1},  {10100000, 3},  {10149999, 3},  {10150000, -1}, {12000000, -1},
      {14000000, 4},  {14074000, 4},  {14349999, 4},  {14350000, -1}, {18068000, 5},
      {18167999, 5},  {18168000, -1}, {21000000, 6},  {21449999, 6},  {21450000, -1},
      {24890000, 7},  {24989999, 7},  {24990000, -1}, {28000000, 8},  {29699999, 8},
      {29700000, -1}, {0, -1},        {-1, -1},       {INT32_MAX, -1},
  };
  for (const auto& f : faelle) EXPECT_EQ(amateurband(f.hz), f.band) << f.hz;
}

// The shipped table has no bad line, and the segments of a band follow each
// other without gaps or overlaps.
TEST(Bandplan, BuiltInTableIsWhole) {
  const Bandplaninhalt inhalt = bandplanLesen(kEingebauterBandplan);
  EXPECT_TRUE(inhalt.hinweise.empty());
  // Stops the test on a different count; an empty table would otherwise pass the loop below
  // without a single comparison. Adding or removing a segment means changing this number.
  ASSERT_EQ(inhalt.segmente.size(), 37u);
  // Starts at 1 because each segment is compared with the one before it.
  for (std::size_t i = 1; i < inhalt.segmente.size(); ++i) {
    const Segment& vorher = inhalt.segmente[i - 1];
    const Segment& s = inhalt.segmente[i];
    if (s.band == vorher.band) {
      // The end is exclusive, so neighbours share one number: CW on 160 m ends at 1838000, where
      // Digital begins. A higher start would be a gap, a lower one an overlap.
      EXPECT_EQ(s.von, vorher.bis) << s.band << " " << s.von;
    } else {
      // Between bands there has to be a gap, and the table has to ascend: after 40 m ends at
      // 7200000, the next band begins above it.
      EXPECT_GT(s.von, vorher.bis) << s.band;
    }
  }
}

TEST(Bandplan, BadLinesAreSkippedWithTheirReason) {
  const Bandplaninhalt inhalt = bandplanLesen(
      "# eigener Plan\n"
      "7000000; 7100000; 40 m; cw\n"
      "7100000; 7100000; 40 m; all\n"
      "7100000; 7200000; 40 m; ssb\n"
      "7100000; 7200000; 40 m\n"
      "abc; 7200000; 40 m; all\n"
      "7100000; 7200000; ; all\n"
      "7100000; 7200000; \x01; all\n"
      "7100000; 7200000; ein viel zu langer Bandname; all\n"
      "  7100000 ;7200000;40 m;all  \r\n");
  ASSERT_EQ(inhalt.segmente.size(), 2u);
  const Bandplan plan(inhalt.segmente);
  EXPECT_EQ(text(plan, 7150000), "40 m · alle Betriebsarten");
  EXPECT_EQ(text(plan, 7099999), "40 m · CW");
  std::vector<std::string> gruende;
  for (const Meldung& m : inhalt.hinweise) gruende.push_back(m.in(Sprache::deutsch));
  EXPECT_EQ(gruende, (std::vector<std::string>{
                         "Zeile 3: „7100000“ bis „7100000“ ist kein Bereich in Hz",
                         "Zeile 4: unbekannte Art „ssb“",
                         "Zeile 5: 4 durch „;“ getrennte Felder erwartet, 3 gefunden",
                         "Zeile 6: „abc“ bis „7200000“ ist kein Bereich in Hz",
                         "Zeile 7: kein Bandname aus 1 bis 20 druckbaren Bytes",
                         "Zeile 8: kein Bandname aus 1 bis 20 druckbaren Bytes",
                         "Zeile 9: kein Bandname aus 1 bis 20 druckbaren Bytes",
                     }));
}

}  // namespace
