// SPDX-License-Identifier: GPL-3.0-or-later
// The program's other files (the port mapping) read and saved under
// vfo.cfg's rules, and a save whose folder is swapped for a link while it
// runs.
#include "settings/sichere_datei.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "settings/ea_fehler.h"
#include "testordner.h"

namespace fs = std::filesystem;

namespace {

constexpr uid_t kNobody = 65534;
const std::string kAlt = "[General]\nCOM2=/dev/ttyUSB0\n";

std::string beschreibung(const fs::path& p) {
  struct stat st {};
  if (::lstat(p.c_str(), &st) != 0) return "missing";
  return std::to_string(st.st_mode) + " " + std::to_string(st.st_rdev) + " " +
         std::to_string(st.st_size) + " " + std::to_string(st.st_mtim.tv_nsec);
}

// Whatever stands at the name, reading gives nothing at once and says why,
// unless it is a regular file within the bound; and what was not read
// completely is not replaced.
TEST(SichereDatei, ReadsOnlyWholeRegularFilesAndReplacesNothingElse) {
  const struct {
    const char* name;
    std::function<void(const fs::path&)> anlegen;
    std::string inhalt;       // what lesen() gives
    std::string grund;        // why it was not read; empty when it was
  } faelle[] = {
      {"missing", [](const fs::path&) {}, "", ""},
      {"small file", [](const fs::path& p) { dateiSchreiben(p, kAlt); }, kAlt, ""},
      {"file at the bound",
       [](const fs::path& p) { dateiSchreiben(p, std::string(SichereDatei::kGrenze, 'x')); },
       std::string(SichereDatei::kGrenze, 'x'), ""},
      {"one byte beyond it",
       [](const fs::path& p) { dateiSchreiben(p, std::string(SichereDatei::kGrenze + 1, 'x')); },
       "", "Datei größer als 1 MiB"},
      {"FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "",
       "Dateizugriff verweigert"},
      {"character device",
       [](const fs::path& p) { ASSERT_EQ(::mknod(p.c_str(), S_IFCHR | 0666, ::makedev(1, 5)), 0); },
       "", "Dateizugriff verweigert"},
      {"folder", [](const fs::path& p) { fs::create_directory(p); }, "", "Dateizugriff verweigert"},
      {"link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, "",
       "Dateizugriff verweigert"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    Testordner ordner;
    const fs::path p = ordner.pfad() / "ports.ini";
    f.anlegen(p);
    const std::string vorher = beschreibung(p);
    SichereDatei datei(p.string());
    datei.lesen();
    EXPECT_EQ(datei.inhalt(), f.inhalt);
    EXPECT_EQ(datei.nichtGelesen().in(Sprache::deutsch), f.grund);
    if (f.grund.empty()) {
      datei.speichern("[General]\nCOM1=/dev/ttyS3\n");
      EXPECT_EQ(dateiLesen(p), "[General]\nCOM1=/dev/ttyS3\n");
    } else {
      try {
        datei.speichern("[General]\nCOM1=/dev/ttyS3\n");
        ADD_FAILURE() << "replaced";
      } catch (const EAFehler& e) {
        EXPECT_EQ(e.what(), p.string() + " ließ sich nicht vollständig lesen und wird nicht "
                                         "überschrieben: " + f.grund);
      }
      EXPECT_EQ(beschreibung(p), vorher);
    }
    EXPECT_EQ(eintraege(ordner.pfad()), std::vector<std::string>{"ports.ini"});
  }
}

// The save keeps the permission bits but drops set-ID and sticky, as for
// vfo.cfg.
TEST(SichereDatei, SaveDropsSetIdBits) {
  Testordner ordner;
  const fs::path p = ordner.pfad() / "ports.ini";
  dateiSchreiben(p, kAlt);
  ASSERT_EQ(::chmod(p.c_str(), 06754), 0);
  SichereDatei datei(p.string());
  datei.lesen();
  datei.speichern("neu\n");
  struct stat st {};
  ASSERT_EQ(::stat(p.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0754u);
  EXPECT_EQ(dateiLesen(p), "neu\n");
  EXPECT_EQ(eintraege(ordner.pfad()), std::vector<std::string>{"ports.ini"});
}

// Another user swaps the folder of the file for a link of theirs to another
// folder, back and forth, as fast as the system lets them, while root saves
// again and again. The walk holds each folder it has checked and saves inside
// it, so no save ever lands in the other folder: each either reaches the real
// folder or is refused.
TEST(SichereDatei, FolderSwappedForALinkDuringTheSaveNeverRedirectsIt) {
  Testordner ordner;
  fs::permissions(ordner.pfad(), static_cast<fs::perms>(0755));
  const fs::path geteilt = ordner.pfad() / "geteilt";
  const fs::path opfer = ordner.pfad() / "opfer";
  fs::create_directory(geteilt);
  fs::permissions(geteilt, static_cast<fs::perms>(01777));
  fs::create_directory(opfer);
  const fs::path echt = geteilt / "vfo";
  fs::create_directory(echt);
  fs::create_symlink(opfer, geteilt / "tausch");
  for (const fs::path& p : {echt, geteilt / "tausch"}) {
    ASSERT_EQ(::lchown(p.c_str(), kNobody, kNobody), 0) << p;
  }

  const pid_t tauscher = ::fork();
  ASSERT_GE(tauscher, 0);
  if (tauscher == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setresgid(kNobody, kNobody, kNobody) != 0 ||
        ::setresuid(kNobody, kNobody, kNobody) != 0) {
      ::_exit(1);
    }
    const int g = ::open(geteilt.c_str(), O_PATH | O_DIRECTORY);
    for (;;) ::renameat2(g, "vfo", g, "tausch", RENAME_EXCHANGE);
  }

  int gespeichert = 0;
  const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (std::chrono::steady_clock::now() < ende) {
    SichereDatei datei((echt / "ports.ini").string());
    datei.lesen();
    try {
      datei.speichern(kAlt);
      ++gespeichert;
    } catch (const EAFehler&) {
      // Refused: the link was in the way when the walk looked.
    }
  }
  ::kill(tauscher, SIGKILL);
  int status = 0;
  ::waitpid(tauscher, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status)) << "the swapping child gave up early";
  EXPECT_GT(gespeichert, 0);
  EXPECT_EQ(eintraege(opfer), std::vector<std::string>{}) << "a save landed in the other folder";
}

}  // namespace
