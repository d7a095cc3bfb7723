#include "settings/cfg_schreiben.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "settings/cfg_lesen.h"
#include "settings/cfg_tabelle.h"
#include "settings/ea_fehler.h"
#include "testordner.h"
#include "tests/gemeinsam/beispiel.h"
#include "tuning/tabellen.h"
#include "tuning/vorgaben.h"

namespace fs = std::filesystem;

namespace {

const std::string kNeu = "neu\r\n";
const std::string kAlt = "alt\r\n";

void schreiben(const fs::path& name, const std::string& inhalt) {
  TextDatei cfg;
  cfg.zuweisen(name.string());
  cfgSchreiben(cfg, inhalt);
}

mode_t rechte(const fs::path& pfad) {
  struct stat st {};
  EXPECT_EQ(::stat(pfad.c_str(), &st), 0) << pfad;
  return st.st_mode & 07777;
}

TEST(CfgInhalt, TheBuiltInStateGivesTheFileOf488Bytes) {
  VfoZustand z;
  beispielZustand(z);
  const std::string& erwartet = kBeispielCfg;
  ASSERT_EQ(erwartet.size(), 488u);
  EXPECT_EQ(cfgInhalt(z, 1, 3, 3, 0), erwartet);
}

// Every line is written so that reading it gives back the same value, for
// the extremes of the 32-bit range and for "nothing selected".
TEST(CfgInhalt, EveryValueReadsBackUnchanged) {
  using G = std::numeric_limits<std::int32_t>;
  for (const std::int32_t v : {G::min(), G::min() + 1, -1, 0, 1, 9, 10, G::max()}) {
    VfoZustand z;
    z.Frequenz = z.Endfrequenz = z.Taktfrequenz = z.Zwischenfrequenz = v;
    z.Bandfrequenz.fill(v);
    z.ZfEin = z.ZfAddition = v;

    Testordner ordner;
    schreiben(ordner.cfg(), cfgInhalt(z, -1, v, v, v));

    TextDatei cfg;
    cfg.zuweisen(ordner.cfg().string());
    ASSERT_EQ(cfg.oeffnenLesen(), 0);
    std::array<std::int32_t, kCfgZeilenzahl> gelesen{};
    for (std::size_t i = 0; i < gelesen.size(); ++i) {
      // A fallback that no line can be mistaken for.
      read_cfg_line(cfg, gelesen[i], v == 4711 ? 4712 : 4711);
    }
    std::array<std::int32_t, kCfgZeilenzahl> erwartet;
    erwartet.fill(v);
    erwartet[kCfgComport] = 0;
    EXPECT_EQ(gelesen, erwartet) << v;
  }
}

TEST(CfgSchreiben, ReplacesTheFileAndLeavesNothingBehind) {
  Testordner ordner;
  dateiSchreiben(ordner.cfg(), kAlt + kAlt + kAlt);
  TextDatei cfg;
  cfg.zuweisen(ordner.cfg().string());
  ASSERT_EQ(cfg.oeffnenLesen(), 0);
  cfg.zeileLesen();

  cfgSchreiben(cfg, kNeu);

  EXPECT_EQ(dateiLesen(ordner.cfg()), kNeu);
  EXPECT_EQ(eintraege(ordner.pfad()), std::vector<std::string>{"vfo.cfg"});
  // Neither the reading handle of start-up nor the new file stays open.
  EXPECT_EQ(offeneDateienIn(ordner.pfad()), std::vector<std::string>{});
}

TEST(CfgSchreiben, KeepsThePermissionBitsOfTheOldFile) {
  const auto alteMaske = ::umask(022);
  for (const mode_t modus : {0600, 0640, 0664, 0604}) {
    Testordner ordner;
    dateiSchreiben(ordner.cfg(), kAlt);
    fs::permissions(ordner.cfg(), static_cast<fs::perms>(modus));
    schreiben(ordner.cfg(), kNeu);
    EXPECT_EQ(rechte(ordner.cfg()), modus) << std::oct << modus;
  }
  ::umask(alteMaske);
}

TEST(CfgSchreiben, ANewFileGetsTheUsualPermissions) {
  const auto alteMaske = ::umask(027);
  Testordner ordner;
  schreiben(ordner.cfg(), kNeu);
  EXPECT_EQ(rechte(ordner.cfg()), 0640);
  EXPECT_EQ(dateiLesen(ordner.cfg()), kNeu);
  ::umask(alteMaske);
}

// A link named "vfo.cfg" stays a link, and the file it points to gets the
// new text, as when the user edits it.
TEST(CfgSchreiben, WritesThroughALink) {
  for (const bool zielVorhanden : {true, false}) {
    Testordner ordner;
    fs::create_directory(ordner.pfad() / "echt");
    const fs::path ziel = ordner.pfad() / "echt" / "ziel.cfg";
    if (zielVorhanden) {
      dateiSchreiben(ziel, kAlt);
      fs::permissions(ziel, fs::perms::owner_read | fs::perms::owner_write);
    }
    fs::create_symlink("echt/ziel.cfg", ordner.cfg());

    schreiben(ordner.cfg(), kNeu);

    EXPECT_TRUE(fs::is_symlink(ordner.cfg())) << zielVorhanden;
    EXPECT_EQ(dateiLesen(ziel), kNeu) << zielVorhanden;
    if (zielVorhanden) {
      EXPECT_EQ(rechte(ziel), 0600);
    }
    EXPECT_EQ(eintraege(ordner.pfad() / "echt"), std::vector<std::string>{"ziel.cfg"});
    EXPECT_EQ(eintraege(ordner.pfad()), (std::vector<std::string>{"echt", "vfo.cfg"}));
  }
}

// Failures any user can cause. The old file, if any, stays as it was, no
// temporary file is left and no descriptor stays open.
TEST(CfgSchreiben, FailureLeavesEverythingAsItWas) {
  const struct {
    const char* name;
    fs::path relativ;     // the name written, inside the test folder
    std::string meldung;
  } faelle[] = {
      {"missing folder", "fehlt/vfo.cfg", "Datei nicht gefunden"},
      {"a file used as a folder", "alt.cfg/vfo.cfg", "Ungültiger Dateiname"},
      {"name too long", std::string(300, 'n'), "Ungültiger Dateiname"},
      {"a folder of that name", "ordner.cfg",
       "E/A-Fehler " + std::to_string(EISDIR)},
      {"link loop", "schleife.cfg", "Ungültiger Dateiname"},
  };
  for (const auto& f : faelle) {
    Testordner ordner;
    dateiSchreiben(ordner.pfad() / "alt.cfg", kAlt);
    fs::create_directory(ordner.pfad() / "ordner.cfg");
    fs::create_symlink("schleife.cfg", ordner.pfad() / "schleife.cfg");
    const auto vorher = eintraege(ordner.pfad());

    try {
      schreiben(ordner.pfad() / f.relativ, kNeu);
      ADD_FAILURE() << f.name << ": no error";
    } catch (const EAFehler& e) {
      EXPECT_EQ(e.what(), f.meldung) << f.name;
    }
    EXPECT_EQ(eintraege(ordner.pfad()), vorher) << f.name;
    EXPECT_EQ(eintraege(ordner.pfad() / "ordner.cfg"), std::vector<std::string>{}) << f.name;
    EXPECT_EQ(dateiLesen(ordner.pfad() / "alt.cfg"), kAlt) << f.name;
    EXPECT_EQ(offeneDateienIn(ordner.pfad()), std::vector<std::string>{}) << f.name;
  }
}

}  // namespace
