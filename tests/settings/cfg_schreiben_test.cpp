// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/cfg_schreiben.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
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
  EXPECT_EQ(cfgInhalt(cfgWerte(z, true, 1, 3, 3, 0)), erwartet);
}

// Every line is written so that reading it gives back the same value, for
// the extremes of the 32-bit range and for "nothing selected".
TEST(CfgInhalt, EveryValueReadsBackUnchanged) {
  using G = std::numeric_limits<std::int32_t>;
  for (const std::int32_t v : {G::min(), G::min() + 1, -1, 0, 1, 9, 10, G::max()}) {
    CfgWerte werte;
    werte.fill(v);

    Testordner ordner;
    schreiben(ordner.cfg(), cfgInhalt(werte));

    TextDatei cfg;
    cfg.zuweisen(ordner.cfg().string());
    ASSERT_EQ(cfg.oeffnenLesen(), 0);
    std::array<std::int32_t, kCfgZeilenzahl> gelesen{};
    for (std::size_t i = 0; i < gelesen.size(); ++i) {
      // A fallback that no line can be mistaken for.
      read_cfg_line(cfg, gelesen[i], v == 4711 ? 4712 : 4711);
    }
    EXPECT_EQ(gelesen, werte) << v;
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
// new text, as when the user edits it. A link whose file is not there does
// not create it.
TEST(CfgSchreiben, WritesThroughALinkToAnExistingFile) {
  for (const bool zielVorhanden : {true, false}) {
    Testordner ordner;
    fs::create_directory(ordner.pfad() / "echt");
    const fs::path ziel = ordner.pfad() / "echt" / "ziel.cfg";
    if (zielVorhanden) {
      dateiSchreiben(ziel, kAlt);
      fs::permissions(ziel, fs::perms::owner_read | fs::perms::owner_write);
    }
    fs::create_symlink("echt/ziel.cfg", ordner.cfg());

    if (zielVorhanden) {
      schreiben(ordner.cfg(), kNeu);
      EXPECT_EQ(dateiLesen(ziel), kNeu);
      EXPECT_EQ(rechte(ziel), 0600);
      EXPECT_EQ(eintraege(ordner.pfad() / "echt"), std::vector<std::string>{"ziel.cfg"});
    } else {
      try {
        schreiben(ordner.cfg(), kNeu);
        ADD_FAILURE() << "a link to nothing created its file";
      } catch (const EAFehler& e) {
        EXPECT_STREQ(e.what(), "Datei nicht gefunden");
      }
      EXPECT_EQ(eintraege(ordner.pfad() / "echt"), std::vector<std::string>{});
    }
    EXPECT_TRUE(fs::is_symlink(ordner.cfg())) << zielVorhanden;
    EXPECT_EQ(eintraege(ordner.pfad()), (std::vector<std::string>{"echt", "vfo.cfg"}));
  }
}

// Links planted in a shared folder: in a sticky folder that others may write
// to, a link is followed only when it is the user's own or the folder
// owner's, whatever fs.protected_symlinks says; that holds for every link on
// the way. The tests run as root, the other user is nobody.
TEST(CfgSchreiben, FollowsALinkInASharedFolderOnlyAsTheKernelsProtectionWould) {
  constexpr uid_t kNobody = 65534;
  const struct {
    const char* name;
    fs::perms ordnerRechte;
    uid_t ordnerBesitzer;
    uid_t linkBesitzer;
    bool ueberOrdnerlink;  // vfo.cfg is the user's link to a folder link there
    bool folgt;
  } faelle[] = {
      {"another user's link in a sticky folder", static_cast<fs::perms>(01777), 0, kNobody,
       false, false},
      {"the user's own link there", static_cast<fs::perms>(01777), 0, 0, false, true},
      {"the folder owner's link", static_cast<fs::perms>(01777), kNobody, kNobody, false, true},
      {"a folder without the sticky bit", static_cast<fs::perms>(0777), 0, kNobody, false, true},
      {"another user's folder link on the way", static_cast<fs::perms>(01777), 0, kNobody, true,
       false},
  };
  for (const auto& f : faelle) {
    Testordner ordner;
    const fs::path geteilt = ordner.pfad() / "geteilt";
    fs::create_directory(geteilt);
    ASSERT_EQ(::chown(geteilt.c_str(), f.ordnerBesitzer, f.ordnerBesitzer), 0);
    fs::permissions(geteilt, f.ordnerRechte);
    fs::create_directory(ordner.pfad() / "fremd");
    const fs::path opfer = ordner.pfad() / "fremd" / "opfer";
    dateiSchreiben(opfer, kAlt);
    fs::path cfg = geteilt / "vfo.cfg";
    if (f.ueberOrdnerlink) {
      fs::create_symlink(ordner.pfad() / "fremd", geteilt / "ordner");
      ASSERT_EQ(::lchown((geteilt / "ordner").c_str(), f.linkBesitzer, f.linkBesitzer), 0);
      cfg = ordner.cfg();
      fs::create_symlink("geteilt/ordner/opfer", cfg);
    } else {
      fs::create_symlink(opfer, cfg);
      ASSERT_EQ(::lchown(cfg.c_str(), f.linkBesitzer, f.linkBesitzer), 0);
    }

    try {
      schreiben(cfg, kNeu);
      EXPECT_TRUE(f.folgt) << f.name << ": followed";
    } catch (const EAFehler& e) {
      EXPECT_FALSE(f.folgt) << f.name << ": " << e.what();
      EXPECT_STREQ(e.what(), "Dateizugriff verweigert") << f.name;
    }
    EXPECT_EQ(dateiLesen(opfer), f.folgt ? kNeu : kAlt) << f.name;
    EXPECT_TRUE(fs::is_symlink(cfg)) << f.name;
    EXPECT_EQ(eintraege(ordner.pfad() / "fremd"), std::vector<std::string>{"opfer"}) << f.name;
  }
}

// Only a regular file is replaced: a FIFO, a device or a socket of that
// name, or behind a link of that name, stays what it is.
TEST(CfgSchreiben, ReplacesOnlyARegularFile) {
  const struct {
    const char* name;
    std::function<int(const fs::path&)> anlegen;
    bool ueberLink;
  } faelle[] = {
      {"FIFO", [](const fs::path& p) { return ::mkfifo(p.c_str(), 0644); }, false},
      {"character device",
       [](const fs::path& p) { return ::mknod(p.c_str(), S_IFCHR | 0666, ::makedev(1, 3)); },
       false},
      {"link to a character device",
       [](const fs::path& p) { return ::mknod(p.c_str(), S_IFCHR | 0666, ::makedev(1, 3)); },
       true},
      {"link to a FIFO", [](const fs::path& p) { return ::mkfifo(p.c_str(), 0644); }, true},
  };
  for (const auto& f : faelle) {
    Testordner ordner;
    const fs::path knoten = f.ueberLink ? ordner.pfad() / "knoten" : ordner.cfg();
    ASSERT_EQ(f.anlegen(knoten), 0) << f.name << ": " << std::strerror(errno);
    if (f.ueberLink) fs::create_symlink("knoten", ordner.cfg());
    const auto vorher = eintraege(ordner.pfad());
    struct stat alt {};
    ASSERT_EQ(::stat(knoten.c_str(), &alt), 0);

    try {
      schreiben(ordner.cfg(), kNeu);
      ADD_FAILURE() << f.name << ": replaced";
    } catch (const EAFehler& e) {
      EXPECT_STREQ(e.what(), "Dateizugriff verweigert") << f.name;
    }
    struct stat jetzt {};
    ASSERT_EQ(::stat(knoten.c_str(), &jetzt), 0);
    EXPECT_EQ(jetzt.st_mode, alt.st_mode) << f.name;
    EXPECT_EQ(jetzt.st_rdev, alt.st_rdev) << f.name;
    EXPECT_EQ(eintraege(ordner.pfad()), vorher) << f.name;
  }
}

// A file its owner made read-only is refused for every user, root too (CI
// runs as root, whom the kernel lets write anything), also behind a link; the
// owner's write bit alone lets it be replaced.
TEST(CfgSchreiben, AFileWithoutTheOwnersWriteBitIsNotReplaced) {
  const struct {
    mode_t modus;
    bool ueberLink;
    bool ersetzt;
  } faelle[] = {
      {0444, false, false}, {0400, false, false}, {0000, false, false},
      {0464, false, false}, {0066, false, false}, {0444, true, false},
      {0200, false, true},  {0644, true, true},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(testing::Message() << std::oct << f.modus << (f.ueberLink ? " behind a link" : ""));
    Testordner ordner;
    const fs::path ziel = f.ueberLink ? ordner.pfad() / "ziel.cfg" : ordner.cfg();
    dateiSchreiben(ziel, kAlt);
    ASSERT_EQ(::chmod(ziel.c_str(), f.modus), 0);
    if (f.ueberLink) fs::create_symlink("ziel.cfg", ordner.cfg());
    const auto vorher = eintraege(ordner.pfad());

    std::string meldung = "no error";
    int code = 0;
    try {
      schreiben(ordner.cfg(), kNeu);
    } catch (const EAFehler& e) {
      meldung = e.what();
      code = e.code();
    }
    ASSERT_EQ(::chmod(ziel.c_str(), 0600), 0);
    if (f.ersetzt) {
      EXPECT_EQ(meldung, "no error");
      EXPECT_EQ(dateiLesen(ziel), kNeu);
    } else {
      EXPECT_EQ(meldung, "Dateizugriff verweigert");
      EXPECT_EQ(code, 5);
      EXPECT_EQ(dateiLesen(ziel), kAlt);
    }
    EXPECT_EQ(eintraege(ordner.pfad()), vorher);
    EXPECT_EQ(fs::is_symlink(ordner.cfg()), f.ueberLink);
  }
}

// The new file takes the old one's permission bits, but never set-user-ID,
// set-group-ID or sticky.
TEST(CfgSchreiben, NeverCarriesSetIdOrStickyBits) {
  for (const mode_t modus : {06777, 04755, 02640, 01644}) {
    Testordner ordner;
    dateiSchreiben(ordner.cfg(), kAlt);
    ASSERT_EQ(::chmod(ordner.cfg().c_str(), modus), 0);
    schreiben(ordner.cfg(), kNeu);
    EXPECT_EQ(rechte(ordner.cfg()), modus & 0777) << std::oct << modus;
    EXPECT_EQ(dateiLesen(ordner.cfg()), kNeu);
  }
}

// A file that start-up opened but did not read completely is never replaced
// by values the program did not read; one that is missing, or whose lines
// are merely empty or do not parse, is.
TEST(CfgSchreiben, AFileNotReadCompletelyIsNotReplaced) {
  const std::string langeZeile = "Startfrequenz    =" + std::string(70000, ' ') + "7050000\r\n";
  const struct {
    const char* name;
    std::optional<std::string> inhalt;  // nothing: no file
    std::string grund;                  // empty: it is saved
  } faelle[] = {
      {"a line over the bound", langeZeile, "Zeile länger als 64 KiB"},
      {"a file over the bound", std::string(2 * 1024 * 1024, '\0'), "Datei größer als 1 MiB"},
      {"no file", std::nullopt, ""},
      {"empty lines and lines that do not parse", "\r\n\r\nx=1.800.000\r\nEndfrequenz", ""},
  };
  for (const auto& f : faelle) {
    Testordner ordner;
    if (f.inhalt) dateiSchreiben(ordner.cfg(), *f.inhalt);
    TextDatei cfg;
    cfg.zuweisen(ordner.cfg().string());
    // As start-up: the lines are read when the file opens.
    if (cfg.oeffnenLesen() == 0) {
      for (std::size_t i = 0; i < kCfgZeilenzahl; ++i) {
        std::int32_t wert = 0;
        read_cfg_line(cfg, wert, kCfgZeilen[i].fallback);
      }
    }
    try {
      cfgSchreiben(cfg, kNeu);
      EXPECT_EQ(f.grund, "") << f.name << ": saved";
      EXPECT_EQ(dateiLesen(ordner.cfg()), kNeu) << f.name;
    } catch (const EAFehler& e) {
      EXPECT_EQ(e.what(), "vfo.cfg wurde beim Start nicht vollständig gelesen und wird nicht "
                          "überschrieben: " + f.grund)
          << f.name;
      EXPECT_EQ(dateiLesen(ordner.cfg()), *f.inhalt) << f.name;
    }
    EXPECT_EQ(eintraege(ordner.pfad()), std::vector<std::string>{"vfo.cfg"}) << f.name;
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
      {"a folder of that name", "ordner.cfg", "Dateizugriff verweigert"},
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
