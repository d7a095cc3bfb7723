// SPDX-License-Identifier: GPL-3.0-or-later
// The settings writer with the Windows file calls.

#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <ostream>
#include <string>

#include "settings/cfg_lesen.h"
#include "settings/cfg_schreiben.h"
#include "settings/cfg_tabelle.h"
#include "settings/ea_fehler.h"
#include "tests/settings/testordner.h"
#include "tests/gemeinsam/beispiel.h"
#include "tuning/tabellen.h"
#include "tuning/vorgaben.h"

namespace fs = std::filesystem;

namespace {

// Runs cfgSchreiben on real files in a scratch folder, with and without an older file in place,
// and in cases where Windows refuses the replacement. Results are compared through bestand, a map
// of file names to contents, so a leftover extra file fails a test just as wrong contents do. In
// the failure cases the snapshot taken before the write must still match afterwards, and the
// EAFehler must carry the expected message. This text is the older file that gets replaced or must
// survive.
const std::string kAlt = "Startfrequenz    =7050000\r\nEndfrequenz      =30000000\r\n";

// Goes through cfgWerte and cfgInhalt instead of returning kBeispielCfg, so the comparison tests
// the formatting as well as the writing.
std::string beispielInhalt() {
  VfoZustand z;
  beispielZustand(z);
  return cfgInhalt(cfgWerte(z, true, kVorgabePortIndex, kVorgabeBandIndex,
                            kVorgabeSchrittIndex, kVorgabeGeschwindigkeitIndex));
}

// Only assigns the path and opens nothing, so cfgSchreiben starts without a reading handle. An
// EAFehler passes through to the caller.
void schreiben(const fs::path& ziel, const std::string& inhalt) {
  TextDatei cfg;
  cfg.zuweisen(ziel.string());
  cfgSchreiben(cfg, inhalt);
}

// The parameter tells whether kAlt is already at the target before the write.
class Beispieldatei : public ::testing::TestWithParam<bool> {};

TEST_P(Beispieldatei, IsThe488BytesAndReadsBackLineByLine) {
  Testordner ordner;
  if (GetParam()) dateiSchreiben(ordner.cfg(), kAlt);

  schreiben(ordner.cfg(), beispielInhalt());

  ASSERT_EQ(kBeispielCfg.size(), 488u);
  EXPECT_EQ(bestand(ordner.pfad()),
            (std::map<std::string, std::string>{{"vfo.cfg", kBeispielCfg}}));

  // A default no line holds, so every value comes from the file.
  constexpr std::int32_t kNirgends = std::numeric_limits<std::int32_t>::min() + 7;
  // In the order of the file's lines, because each read_cfg_line call below takes the next one.
  const std::array<std::int32_t, kCfgZeilenzahl> erwartet{
      14000000, 35000000, 100000000, 9000000, 1800000, 3500000, 7000000,
      10100000, 14000000, 18068000,  21000000, 24890000, 28000000, 1,
      15,       2,        3,         3,        0};
  TextDatei cfg;
  cfg.zuweisen(ordner.cfg().string());
  ASSERT_EQ(cfg.oeffnenLesen(), 0);
  for (std::size_t i = 0; i < kCfgZeilenzahl; ++i) {
    // Reset for each line, so a value left from the line before cannot pass for this one.
    std::int32_t wert = 0;
    read_cfg_line(cfg, wert, kNirgends);
    EXPECT_EQ(wert, erwartet[i]) << "line " << i + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(Vorgaenger, Beispieldatei, ::testing::Bool(),
                         [](const auto& info) {
                           return info.param ? "OverAnOlderFile" : "WhereThereWasNone";
                         });

// The reading handle allows no one to delete or rename the file; the writer
// has to let go of it first.
TEST(CfgSchreibenWindows, ClosesTheReadingHandleBeforeReplacing) {
  Testordner ordner;
  dateiSchreiben(ordner.cfg(), kAlt);
  TextDatei cfg;
  cfg.zuweisen(ordner.cfg().string());
  ASSERT_EQ(cfg.oeffnenLesen(), 0);
  // Reading one line leaves the file open part of the way through, so cfg still holds its handle
  // when it is passed to cfgSchreiben.
  ASSERT_EQ(cfg.zeileLesen(), "Startfrequenz    =7050000");

  cfgSchreiben(cfg, kBeispielCfg);

  EXPECT_EQ(bestand(ordner.pfad()),
            (std::map<std::string, std::string>{{"vfo.cfg", kBeispielCfg}}));
}

struct Fehlerfall {
  const char* name;
  // Sets the folder up; the handle it returns is held until the write is over.
  DateiHandle (*vorbereiten)(const Testordner& ordner);
  const char* ziel;  // inside the folder
  const char* meldung;
  // Lets GoogleTest print the case's name instead of the bytes of the struct.
  friend void PrintTo(const Fehlerfall& f, std::ostream* os) { *os << f.name; }
};

DateiHandle nichts(const Testordner&) { return DateiHandle(); }

DateiHandle schreibgeschuetzt(const Testordner& ordner) {
  dateiSchreiben(ordner.cfg(), kAlt);
  if (!SetFileAttributesA(ordner.cfg().string().c_str(), FILE_ATTRIBUTE_READONLY)) {
    // ADD_FAILURE and not ASSERT, which needs a function returning void.
    ADD_FAILURE() << "SetFileAttributesA: " << GetLastError();
  }
  return DateiHandle();
}

DateiHandle ordnerGleichenNamens(const Testordner& ordner) {
  fs::create_directory(ordner.cfg());
  dateiSchreiben(ordner.cfg() / "drin", kAlt);
  return DateiHandle();
}

// Another program reads the file and does not share deleting it.
DateiHandle anderswoGeoeffnet(const Testordner& ordner) {
  dateiSchreiben(ordner.cfg(), kAlt);
  // FILE_SHARE_READ still lets bestand read the file while this handle is held, but without
  // FILE_SHARE_DELETE Windows refuses to replace it.
  DateiHandle h(CreateFileA(ordner.cfg().string().c_str(), GENERIC_READ, FILE_SHARE_READ,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!h.offen()) ADD_FAILURE() << "CreateFileA: " << GetLastError();
  return h;
}

class ErsetzenScheitert : public ::testing::TestWithParam<Fehlerfall> {};

TEST_P(ErsetzenScheitert, RaisesTheMessageAndLeavesEverythingAsItWas) {
  const Fehlerfall& f = GetParam();
  Testordner ordner;
  // Needs a name: a discarded handle would be closed at once, and HeldOpenElsewhere would no
  // longer block the write. Declared after ordner, it is also destroyed before it.
  const DateiHandle gehalten = f.vorbereiten(ordner);
  const auto vorher = bestand(ordner.pfad());

  // Stays in place if nothing is thrown, so the comparison below fails with a readable text.
  std::string meldung = "no error";
  try {
    schreiben(ordner.pfad() / f.ziel, kBeispielCfg);
  } catch (const EAFehler& e) {
    meldung = e.what();
  }

  EXPECT_EQ(meldung, f.meldung);
  EXPECT_EQ(bestand(ordner.pfad()), vorher);
}

// FolderMissing names a folder that is never created and gets a message of its own. In the other
// three something called vfo.cfg already stands at the target, and they share one message.
INSTANTIATE_TEST_SUITE_P(
    Faelle, ErsetzenScheitert,
    ::testing::Values(
        Fehlerfall{"FolderMissing", nichts, "fehlt\\vfo.cfg", "Ungültiger Dateiname"},
        Fehlerfall{"ReadOnlyAttribute", schreibgeschuetzt, "vfo.cfg", "Dateizugriff verweigert"},
        // The new file is complete when the move fails: it has to go again.
        Fehlerfall{"FolderOfThatName", ordnerGleichenNamens, "vfo.cfg",
                   "Dateizugriff verweigert"},
        Fehlerfall{"HeldOpenElsewhere", anderswoGeoeffnet, "vfo.cfg",
                   "Dateizugriff verweigert"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
