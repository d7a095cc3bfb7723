// SPDX-License-Identifier: GPL-3.0-or-later
// The stored port mapping, ports.ini, in a config folder of the test's own:
// QSettings' INI text read and written as before, but the file itself only
// under vfo.cfg's rules.
#include "settings/geraete_zuordnung.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QSettings>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "serial/posix/posix_port.h"

namespace fs = std::filesystem;

namespace {

std::string lesen(const fs::path& p) {
  std::ifstream datei(p, std::ios::binary);
  std::stringstream text;
  text << datei.rdbuf();
  return text.str();
}

void schreiben(const fs::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary) << text;
}

class Zuordnung : public ::testing::Test {
 protected:
  Zuordnung() {
    setenv("XDG_CONFIG_HOME", ordner.path().toStdString().c_str(), 1);
  }
  ~Zuordnung() override {
    unsetenv("XDG_CONFIG_HOME");
    geraetePfade = altePfade;
    geraeteZugeordnet = alteZuordnung;
  }
  fs::path ini() const { return fs::path(ordner.path().toStdString()) / "vfo" / "ports.ini"; }

  QTemporaryDir ordner;
  const std::array<std::string, kAnzahlPorts> altePfade = geraetePfade;
  const std::array<bool, kAnzahlPorts> alteZuordnung = geraeteZugeordnet;
};

// The first save makes the folder and writes what QSettings always wrote;
// later saves keep every other entry; the start puts the devices behind
// their ports.
TEST_F(Zuordnung, SavedAsQSettingsWritesItAndReadBack) {
  ASSERT_EQ(zuordnungsDatei(), ini().string());
  EXPECT_EQ(zuordnungSpeichern(1, "/dev/ttyUSB0").wortlaut(), "");
  EXPECT_EQ(lesen(ini()), "[General]\nCOM2=/dev/ttyUSB0\n");

  schreiben(ini(), "[General]\nCOM1=/dev/ttyS3\nCOM2=/dev/ttyUSB0\n\n[Fremd]\nwert=1\n");
  const std::string seltsam = "/dev/serial/by-id/usb-Ä, \"b\"; c=d#1";
  EXPECT_EQ(zuordnungSpeichern(3, seltsam).wortlaut(), "");
  const QSettings qt(QString::fromStdString(ini().string()), QSettings::IniFormat);
  EXPECT_EQ(qt.value("COM1").toString(), "/dev/ttyS3");
  EXPECT_EQ(qt.value("COM2").toString(), "/dev/ttyUSB0");
  EXPECT_EQ(qt.value("COM4").toString().toStdString(), seltsam);
  EXPECT_EQ(qt.value("Fremd/wert").toInt(), 1);

  EXPECT_TRUE(zuordnungAnwenden().empty());
  EXPECT_EQ(geraetePfad(0), "/dev/ttyS3");
  EXPECT_EQ(geraetePfad(1), "/dev/ttyUSB0");
  EXPECT_EQ(geraetePfad(2), altePfade[2]);
  EXPECT_EQ(geraetePfad(3), seltsam);
  EXPECT_TRUE(geraeteZugeordnet[3]);
  EXPECT_FALSE(geraeteZugeordnet[2]);
}

// What is no regular file, or not read whole, or reached through a link
// another user planted in a shared folder, is neither used nor replaced: the
// save says why and the thing stays as it was. The user's own link to their
// own file (a dotfiles folder) is saved through.
TEST_F(Zuordnung, SaveRefusesWhatItMayNotReplaceAndSaysWhy) {
  fs::create_directories(ini().parent_path());
  const fs::path fremd = fs::path(ordner.path().toStdString()) / "fremd.ini";
  const struct {
    const char* name;
    void (*anlegen)(const fs::path& ini, const fs::path& fremd);
    const char* grund;  // empty: saved through
  } faelle[] = {
      {"FIFO", [](const fs::path& p, const fs::path&) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
       "Dateizugriff verweigert"},
      {"10 MB file",
       [](const fs::path& p, const fs::path&) {
         schreiben(p, "[General]\nCOM2=/dev/ttyUSB0\n" + std::string(10 << 20, ';'));
       },
       "Datei größer als 1 MiB"},
      {"another user's link in a sticky folder",
       [](const fs::path& p, const fs::path& f) {
         schreiben(f, "[General]\nCOM2=/dev/ttyUSB0\n");
         fs::permissions(p.parent_path(), static_cast<fs::perms>(01777));
         fs::create_symlink(f, p);
         ASSERT_EQ(::lchown(p.c_str(), 65534, 65534), 0);
       },
       "Dateizugriff verweigert"},
      {"own link to own file",
       [](const fs::path& p, const fs::path& f) {
         schreiben(f, "[General]\nCOM2=/dev/ttyUSB0\n");
         fs::create_symlink(f, p);
       },
       ""},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    fs::remove(ini());
    fs::remove(fremd);
    fs::permissions(ini().parent_path(), static_cast<fs::perms>(0755));
    f.anlegen(ini(), fremd);
    struct stat vorher {};
    ASSERT_EQ(::lstat(ini().c_str(), &vorher), 0);
    const std::string fremdVorher = lesen(fremd);

    const std::string fehler = zuordnungSpeichern(0, "/dev/ttyS2").wortlaut();
    struct stat nachher {};
    ASSERT_EQ(::lstat(ini().c_str(), &nachher), 0);
    EXPECT_EQ(nachher.st_mode, vorher.st_mode);
    if (*f.grund == '\0') {
      EXPECT_EQ(fehler, "");
      EXPECT_EQ(lesen(fremd), "[General]\nCOM1=/dev/ttyS2\nCOM2=/dev/ttyUSB0\n");
    } else {
      EXPECT_EQ(fehler, "Die Zuordnung ließ sich nicht speichern: " + ini().string() +
                                          " ließ sich nicht vollständig lesen und wird nicht "
                                          "überschrieben: " + f.grund);
      EXPECT_EQ(nachher.st_size, vorher.st_size);
      EXPECT_EQ(nachher.st_mtim.tv_nsec, vorher.st_mtim.tv_nsec);
      EXPECT_EQ(lesen(fremd), fremdVorher);
      // Nor is it used at start, which says why.
      const std::vector<Meldung> zeilen = zuordnungAnwenden();
      ASSERT_EQ(zeilen.size(), 1u);
      EXPECT_EQ(zeilen[0].wortlaut(), "vfo: " + ini().string() + " nicht gelesen (" + f.grund +
                                          "); ohne gespeicherte Zuordnung");
      EXPECT_EQ(geraetePfad(1), altePfade[1]);
    }
  }
}

}  // namespace
