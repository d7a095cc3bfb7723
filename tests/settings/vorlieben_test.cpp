// SPDX-License-Identifier: GPL-3.0-or-later
// vfo.conf in a configuration folder of the test's own: where it lies, files
// a person edited that take the operator's choice, and saves that fail and
// say why.
#include "settings/vorlieben.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "settings/geraete_zuordnung.h"
#include "testordner.h"

namespace fs = std::filesystem;

namespace {

// Sets an environment variable for one test; "" unsets it.
class Umgebung {
 public:
  Umgebung(const char* name, const std::string& wert) : name_(name) {
    if (const char* alt = std::getenv(name)) alt_ = alt;
    wert.empty() ? ::unsetenv(name) : ::setenv(name, wert.c_str(), 1);
  }
  ~Umgebung() { alt_ ? ::setenv(name_, alt_->c_str(), 1) : ::unsetenv(name_); }
  Umgebung(const Umgebung&) = delete;
  Umgebung& operator=(const Umgebung&) = delete;

 private:
  const char* name_;
  std::optional<std::string> alt_;
};

class VorliebenTest : public ::testing::Test {
 protected:
  fs::path conf() const { return ordner.pfad() / "vfo" / "vfo.conf"; }
  void anlegen(const std::string& inhalt) const {
    fs::create_directories(conf().parent_path());
    dateiSchreiben(conf(), inhalt);
  }

  Testordner ordner;
  Umgebung xdg{"XDG_CONFIG_HOME", ordner.pfad().string()};
};

Vorlieben auswahl() {
  Vorlieben v;
  v.steuerport = true;
  v.port = "4533";
  v.sprache = "en";
  return v;
}

TEST(VorliebenOrt, XdgConfigHomeElseDotConfigInHome) {
  const struct {
    std::string xdg, home, ordner;
  } faelle[] = {
      {"/x/y", "/h", "/x/y/vfo/"},
      {"", "/h", "/h/.config/vfo/"},
      {"", "/h/", "/h/.config/vfo/"},
  };
  for (const auto& f : faelle) {
    const Umgebung xdg("XDG_CONFIG_HOME", f.xdg);
    const Umgebung home("HOME", f.home);
    EXPECT_EQ(vorliebenDatei(), f.ordner + "vfo.conf");
    EXPECT_EQ(zuordnungsDatei(), f.ordner + "ports.ini");
  }
}

// The first save makes the folders and writes what QSettings wrote.
TEST_F(VorliebenTest, MissingFileGivesTheDefaultsAndTheFirstSaveMakesItsFolders) {
  const Umgebung tiefer("XDG_CONFIG_HOME", (ordner.pfad() / "a" / "b").string());
  const Vorlieben v = vorliebenLesen();
  EXPECT_FALSE(v.steuerport);
  EXPECT_EQ(v.adresse, "127.0.0.1");
  EXPECT_EQ(v.port, "4532");
  EXPECT_EQ(v.sprache, "");
  EXPECT_TRUE(v.nichtGelesen.leer());

  EXPECT_TRUE(vorliebenSpeichern(auswahl()).leer());
  EXPECT_EQ(dateiLesen(ordner.pfad() / "a" / "b" / "vfo" / "vfo.conf"),
            "[General]\nsprache=en\n\n[Steuerport]\nadresse=127.0.0.1\nan=true\nport=4533\n");
}

// A file a person edited, every line of it readable as INI: it is read, the
// choice saved into it, and everything else it holds stays.
TEST_F(VorliebenTest, EditedFileTakesTheChoiceAndKeepsTheRest) {
  const struct {
    const char* name;
    std::string kopf;  // before [Steuerport]
  } faelle[] = {
      {"byte order mark", "\xEF\xBB\xBF[General]\nsprache=de\n"},
      {"comment line", "# von Hand\n[General]\nsprache=de\n"},
      {"line without =", "[General]\nsprache=de\nHier stand etwas\n"},
      {"all of them", "\xEF\xBB\xBF; mein vfo\n# von Hand\n[General]\nsprache = de\nso nicht\n"},
  };
  const std::string rest =
      "\n[Steuerport]\nan=false\nport=4534\nfremd=bleibt\n\n[Fremd]\nwert=1\n";
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    anlegen(f.kopf + rest);
    const Vorlieben gelesen = vorliebenLesen();
    EXPECT_TRUE(gelesen.nichtGelesen.leer()) << gelesen.nichtGelesen.wortlaut();
    EXPECT_EQ(gelesen.sprache, "de");
    EXPECT_EQ(gelesen.port, "4534");

    EXPECT_EQ(vorliebenSpeichern(auswahl()).wortlaut(), "");
    std::string erwartet = f.kopf + rest;
    erwartet.replace(erwartet.find("de\n"), 2, "en");
    erwartet.replace(erwartet.find("an=false\n"), 9,
                     "adresse=127.0.0.1\nan=true\n");  // before "an", by name
    erwartet.replace(erwartet.find("port=4534"), 9, "port=4533");
    EXPECT_EQ(dateiLesen(conf()), erwartet);
    const Vorlieben danach = vorliebenLesen();
    EXPECT_TRUE(danach.steuerport);
    EXPECT_EQ(danach.port, "4533");
    EXPECT_EQ(danach.sprache, "en");
  }
}

// Stored values as QSettings' toBool() and toString() took them.
TEST_F(VorliebenTest, StoredValuesReadAsBefore) {
  const struct {
    std::string an;
    bool steuerport;
  } faelle[] = {{"true", true}, {"TRUE", true}, {"1", true},    {"ja", true},
                {"false", false}, {"False", false}, {"0", false}, {"", false},
                {"a, b", false}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.an);
    anlegen("[Steuerport]\nan=" + f.an + "\nadresse=\"::1\"\n");
    const Vorlieben v = vorliebenLesen();
    EXPECT_EQ(v.steuerport, f.steuerport);
    EXPECT_EQ(v.adresse, "::1");
    EXPECT_EQ(v.port, "4532");
  }
}

// A file that is there but was not read whole is neither used nor replaced:
// the start says why in its line, a save says why in its message.
TEST_F(VorliebenTest, FileNotReadWholeIsNeitherUsedNorReplaced) {
  const struct {
    const char* name;
    std::function<void(const fs::path&)> anlegen;
    std::string grund;
  } faelle[] = {
      {"FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
       "Dateizugriff verweigert"},
      {"folder", [](const fs::path& p) { fs::create_directory(p); }, "Dateizugriff verweigert"},
      {"over 1 MiB",
       [](const fs::path& p) {
         dateiSchreiben(p, "[General]\nsprache=en\n" + std::string(1 << 20, ';'));
       },
       "Datei größer als 1 MiB"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    fs::create_directories(conf().parent_path());
    fs::remove_all(conf());
    f.anlegen(conf());
    struct stat vorher {};
    ASSERT_EQ(::lstat(conf().c_str(), &vorher), 0);

    const Vorlieben v = vorliebenLesen();
    EXPECT_EQ(v.sprache, "");
    EXPECT_EQ(v.nichtGelesen.in(Sprache::deutsch),
              "vfo: " + conf().string() + " nicht gelesen (" + f.grund +
                  "); ohne gespeicherte Einstellungen");
    EXPECT_EQ(vorliebenSpeichern(auswahl()).in(Sprache::deutsch),
              "Die Einstellung ließ sich nicht speichern: " + conf().string() +
                  " ließ sich nicht vollständig lesen und wird nicht überschrieben: " + f.grund);
    struct stat nachher {};
    ASSERT_EQ(::lstat(conf().c_str(), &nachher), 0);
    EXPECT_EQ(nachher.st_mode, vorher.st_mode);
    EXPECT_EQ(nachher.st_size, vorher.st_size);
    EXPECT_EQ(nachher.st_mtim.tv_nsec, vorher.st_mtim.tv_nsec);
  }
}

// Runs f in a child process without root's privilege (root may write
// anywhere) and returns what it returned.
std::string alsNiemand(const std::function<std::string()>& f) {
  std::array<int, 2> rohr{};
  if (::pipe(rohr.data()) != 0) return "pipe failed";
  const pid_t kind = ::fork();
  if (kind == 0) {
    ::close(rohr[0]);
    constexpr uid_t kNobody = 65534;
    const std::string text =
        ::setgroups(0, nullptr) == 0 && ::setresgid(kNobody, kNobody, kNobody) == 0 &&
                ::setresuid(kNobody, kNobody, kNobody) == 0
            ? f()
            : "giving up root failed";
    const ssize_t n = ::write(rohr[1], text.data(), text.size());
    ::_exit(n == static_cast<ssize_t>(text.size()) ? 0 : 1);
  }
  ::close(rohr[1]);
  std::string text;
  std::array<char, 512> block{};
  for (ssize_t n; (n = ::read(rohr[0], block.data(), block.size())) > 0;) {
    text.append(block.data(), static_cast<std::size_t>(n));
  }
  ::close(rohr[0]);
  int status = 0;
  ::waitpid(kind, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? text : "the child process failed";
}

// A save that fails says what failed, in either language, and leaves the
// file as it was: a file in a folder the user may not write to, and a
// folder to be made in one.
TEST_F(VorliebenTest, FailedSaveNamesTheRealReason) {
  const std::string alt = "# von Hand\n[General]\nsprache=de\n";
  anlegen(alt);
  fs::create_directory(ordner.pfad() / "nur_lesen");
  fs::permissions(ordner.pfad(), static_cast<fs::perms>(0755));
  fs::permissions(conf(), static_cast<fs::perms>(0666));
  fs::permissions(conf().parent_path(), static_cast<fs::perms>(0555));
  fs::permissions(ordner.pfad() / "nur_lesen", static_cast<fs::perms>(0555));
  for (const fs::path& xdg : {ordner.pfad(), ordner.pfad() / "nur_lesen" / "neu"}) {
    SCOPED_TRACE(xdg);
    const Umgebung ort("XDG_CONFIG_HOME", xdg.string());
    const std::string gesagt = alsNiemand([] {
      const Meldung m = vorliebenSpeichern(auswahl());
      return m.in(Sprache::deutsch) + "|" + m.in(Sprache::englisch);
    });
    EXPECT_EQ(gesagt,
              "Die Einstellung ließ sich nicht speichern: Dateizugriff verweigert|"
              "The setting could not be saved: File access denied");
  }
  EXPECT_EQ(dateiLesen(conf()), alt);
  EXPECT_TRUE(fs::is_empty(ordner.pfad() / "nur_lesen"));
}

// The band-plan line: off unless the file says so; switched off, the key
// goes again and the file is as it was without it.
TEST_F(VorliebenTest, BandPlanLineOnlyWhenSwitchedOn) {
  const std::string ohne = "[General]\nsprache=en\n\n[Steuerport]\nadresse=127.0.0.1\nan=true\nport=4533\n";
  anlegen(ohne);
  EXPECT_FALSE(vorliebenLesen().bandplan);
  Vorlieben v = auswahl();
  v.bandplan = true;
  EXPECT_TRUE(vorliebenSpeichern(v).leer());
  EXPECT_TRUE(vorliebenLesen().bandplan);
  EXPECT_EQ(dateiLesen(conf()), "[General]\nbandplan=true\nsprache=en\n\n[Steuerport]\nadresse=127.0.0.1\nan=true\nport=4533\n");
  v.bandplan = false;
  EXPECT_TRUE(vorliebenSpeichern(v).leer());
  EXPECT_FALSE(vorliebenLesen().bandplan);
  EXPECT_EQ(dateiLesen(conf()), ohne);
}

}  // namespace
