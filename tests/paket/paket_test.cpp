// The Debian package as a desktop user gets it. CTest's fixture paket_bauen
// has built it with CPack and unpacked it with dpkg-deb -x into
// PAKET_ORDNER/wurzel; here its metadata and files are checked and the
// installed program is started on ptys standing in for COM1..4.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "vfo_lauf.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

const fs::path kOrdner = PAKET_ORDNER;
const fs::path kWurzel = kOrdner / "wurzel";

fs::path debDatei() {
  std::vector<fs::path> debs;
  for (const auto& eintrag : fs::directory_iterator(kOrdner)) {
    if (eintrag.path().extension() == ".deb") debs.push_back(eintrag.path());
  }
  if (debs.size() != 1) throw std::runtime_error("expected exactly one .deb in " + kOrdner.string());
  return debs.front();
}

struct Befehl {
  int status;
  std::string ausgabe;  // stdout and stderr
};

Befehl ausfuehren(const std::string& befehl) {
  Befehl ergebnis{-1, {}};
  FILE* rohr = popen((befehl + " 2>&1").c_str(), "r");
  if (rohr == nullptr) return ergebnis;
  char puffer[4096];
  std::size_t n;
  while ((n = fread(puffer, 1, sizeof puffer, rohr)) > 0) ergebnis.ausgabe.append(puffer, n);
  ergebnis.status = pclose(rohr);
  return ergebnis;
}

std::string inAnfuehrung(const fs::path& pfad) {
  std::string text = "'";
  for (char c : pfad.string()) text += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return text + "'";
}

std::string ohneZeilenende(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

std::string feld(const std::string& name) {
  const Befehl b = ausfuehren("dpkg-deb -f " + inAnfuehrung(debDatei()) + " " + name);
  if (b.status != 0) throw std::runtime_error("dpkg-deb -f failed: " + b.ausgabe);
  return ohneZeilenende(b.ausgabe);
}

// "a (>= 1), b | c" -> {"a", "b", "c"}
std::set<std::string> paketNamen(const std::string& depends) {
  std::set<std::string> namen;
  std::string name;
  bool inKlammer = false;
  for (char c : depends + ",") {
    if (c == '(') inKlammer = true;
    if (c == ')') inKlammer = false;
    if (inKlammer || c == ')') continue;
    if (c == ',' || c == '|') {
      if (!name.empty()) namen.insert(name);
      name.clear();
    } else if (c != ' ') {
      name += c;
    }
  }
  return namen;
}

// Width and height from a PNG's IHDR chunk.
std::optional<std::pair<unsigned, unsigned>> pngGroesse(const fs::path& pfad) {
  const Bytes b = dateiInhalt(pfad);
  const Bytes signatur{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (b.size() < 24 || !std::equal(signatur.begin(), signatur.end(), b.begin()) ||
      std::string(b.begin() + 12, b.begin() + 16) != "IHDR") {
    return std::nullopt;
  }
  auto wort = [&](std::size_t i) {
    return (unsigned{b[i]} << 24) | (unsigned{b[i + 1]} << 16) | (unsigned{b[i + 2]} << 8) | b[i + 3];
  };
  return std::pair{wort(16), wort(20)};
}

std::map<std::string, std::string> desktopEintrag(const fs::path& pfad) {
  std::map<std::string, std::string> schluessel;
  std::ifstream datei(pfad);
  std::string zeile;
  while (std::getline(datei, zeile)) {
    const auto gleich = zeile.find('=');
    if (zeile.empty() || zeile[0] == '#' || zeile[0] == '[' || gleich == std::string::npos) continue;
    schluessel[zeile.substr(0, gleich)] = zeile.substr(gleich + 1);
  }
  return schluessel;
}

bool ausfuehrbar(const fs::path& pfad) {
  return fs::is_regular_file(pfad) && access(pfad.c_str(), X_OK) == 0;
}

// Sets environment variables for one test and puts the old values back.
class Umgebung {
 public:
  ~Umgebung() {
    for (const auto& [name, wert] : alt_) {
      if (wert) setenv(name.c_str(), wert->c_str(), 1);
      else unsetenv(name.c_str());
    }
  }
  void setzen(const std::string& name, const std::optional<std::string>& wert) {
    if (!alt_.count(name)) {
      const char* bisher = std::getenv(name.c_str());
      alt_[name] = bisher ? std::optional<std::string>(bisher) : std::nullopt;
    }
    if (wert) setenv(name.c_str(), wert->c_str(), 1);
    else unsetenv(name.c_str());
  }

 private:
  std::map<std::string, std::optional<std::string>> alt_;
};

fs::path verweis(const fs::path& pfad) {
  std::error_code fehler;
  return fs::read_symlink(pfad, fehler);
}

TEST(Paket, ControlFieldsNameTheProgramAndItsQtDependency) {
  EXPECT_EQ(feld("Package"), "vfo");
  EXPECT_EQ(feld("Section"), "hamradio");
  EXPECT_EQ(feld("Architecture"), ohneZeilenende(ausfuehren("dpkg --print-architecture").ausgabe));
  EXPECT_FALSE(feld("Maintainer").empty());
  EXPECT_NE(feld("Description"), "");
  const auto abhaengig = paketNamen(feld("Depends"));
  // The widgets library brings Qt GUI with the platform plugins along.
  for (const char* paket : {"libqt6widgets6", "libstdc++6", "libc6"}) {
    EXPECT_TRUE(abhaengig.count(paket)) << paket << " missing from Depends: " << feld("Depends");
  }
  for (const auto& paket : abhaengig) {
    EXPECT_EQ(paket.find("-dev"), std::string::npos) << paket;
  }
}

TEST(Paket, HoldsExactlyTheProgramLauncherMenuEntryAndIcons) {
  std::set<std::string> dateien;
  for (const auto& eintrag : fs::recursive_directory_iterator(kWurzel)) {
    if (!eintrag.is_directory()) dateien.insert(fs::relative(eintrag.path(), kWurzel).string());
  }
  const std::set<std::string> erwartet{
      "usr/bin/vfo",
      "usr/bin/vfo-starten",
      "usr/share/applications/vfo.desktop",
      "usr/share/icons/hicolor/32x32/apps/vfo.png",
      "usr/share/icons/hicolor/256x256/apps/vfo.png",
  };
  EXPECT_EQ(dateien, erwartet);
  EXPECT_TRUE(ausfuehrbar(kWurzel / "usr/bin/vfo"));
  EXPECT_TRUE(ausfuehrbar(kWurzel / "usr/bin/vfo-starten"));
  // Qt's libraries come from the system; a build-time search path has no place here.
  const Befehl dynamisch = ausfuehren("readelf -d " + inAnfuehrung(kWurzel / "usr/bin/vfo"));
  EXPECT_EQ(dynamisch.status, 0) << dynamisch.ausgabe;
  EXPECT_NE(dynamisch.ausgabe.find("libQt6Widgets"), std::string::npos) << dynamisch.ausgabe;
  EXPECT_EQ(dynamisch.ausgabe.find("PATH)"), std::string::npos) << dynamisch.ausgabe;  // (RPATH), (RUNPATH)
}

TEST(Paket, EachIconHasTheSizeOfItsFolder) {
  for (unsigned groesse : {32u, 256u}) {
    const fs::path icon = kWurzel / "usr/share/icons/hicolor" /
                          (std::to_string(groesse) + "x" + std::to_string(groesse)) / "apps/vfo.png";
    EXPECT_EQ(pngGroesse(icon), (std::pair{groesse, groesse})) << icon;
  }
}

TEST(Paket, MenuEntryIsValidAndPointsAtTheLauncherAndIcon) {
  const fs::path eintrag = kWurzel / "usr/share/applications/vfo.desktop";
  const Befehl pruefung = ausfuehren("desktop-file-validate " + inAnfuehrung(eintrag));
  EXPECT_EQ(pruefung.status, 0) << pruefung.ausgabe;
  // It reports some errors with exit code 0; hints are only suggestions.
  EXPECT_EQ(pruefung.ausgabe.find("error"), std::string::npos) << pruefung.ausgabe;
  EXPECT_EQ(pruefung.ausgabe.find("warning"), std::string::npos) << pruefung.ausgabe;

  auto schluessel = desktopEintrag(eintrag);
  EXPECT_EQ(schluessel["Type"], "Application");
  EXPECT_EQ(schluessel["Terminal"], "false");
  EXPECT_FALSE(schluessel["Name"].empty());
  EXPECT_FALSE(schluessel["Comment"].empty());
  EXPECT_NE(schluessel["Categories"].find("HamRadio;"), std::string::npos);
  // The menu looks the program up in PATH, the icon in the hicolor theme.
  EXPECT_EQ(schluessel["Exec"], "vfo-starten");
  EXPECT_TRUE(ausfuehrbar(kWurzel / "usr/bin" / schluessel["Exec"]));
  EXPECT_TRUE(fs::exists(kWurzel / "usr/share/icons/hicolor/256x256/apps" / (schluessel["Icon"] + ".png")))
      << schluessel["Icon"];
}

TEST(Paket, InstalledProgramSendsItsFirstTuningMessageOnCom2) {
  Umgebung umgebung;
  umgebung.setzen("VFO_PROGRAMM", (kWurzel / "usr/bin/vfo").string());
  TempOrdner ordner;  // no vfo.cfg: the built-in defaults, 30 m, COM2
  std::array<PtyPaar, 4> ports;
  VfoLauf vfo(ports, {"", ordner.pfad(), {}, {}});
  // 19100000 Hz (10.1 MHz dial plus 9 MHz IF on 30 m) at the 100 MHz clock, then "P".
  EXPECT_EQ(ports[1].lesen(5), (Bytes{0x42, 0x60, 0xE5, 0x30, 0x50}));
}

// The launcher that the menu entry starts: vfo must run in the user's data
// folder, created when missing, whatever folder the desktop starts it in.
struct StarterFall {
  const char* name;
  std::optional<std::string> xdgDataHome;  // "@x": the test folder's x; else as it stands
  std::string erwarteterOrdner;            // in the test folder
  bool ordnerSchonDa;
};

void PrintTo(const StarterFall& fall, std::ostream* aus) { *aus << fall.name; }

class Starter : public ::testing::TestWithParam<StarterFall> {};

TEST_P(Starter, RunsTheInstalledProgramInTheUsersDataFolder) {
  const StarterFall& fall = GetParam();
  TempOrdner test;
  const fs::path heim = test.pfad() / "Heim mit Leerzeichen";
  const fs::path start = test.pfad() / "Startordner";
  fs::create_directories(heim);
  fs::create_directories(start);
  const fs::path erwartet = test.pfad() / fall.erwarteterOrdner;
  const std::string cfgVorher = "Startfrequenz    =7000000\r\n";
  if (fall.ordnerSchonDa) {
    fs::create_directories(erwartet);
    dateiSchreiben(erwartet / "vfo.cfg", cfgVorher);
  }

  Umgebung umgebung;
  umgebung.setzen("VFO_PROGRAMM", (kWurzel / "usr/bin/vfo-starten").string());
  umgebung.setzen("HOME", heim.string());
  std::optional<std::string> xdg = fall.xdgDataHome;
  if (xdg && !xdg->empty() && (*xdg)[0] == '@') xdg = (test.pfad() / xdg->substr(1)).string();
  umgebung.setzen("XDG_DATA_HOME", xdg);

  std::array<PtyPaar, 4> ports;
  VfoLauf vfo(ports, {"", start, {}, {}});
  // The launcher execs vfo in its own process: wait until that has happened.
  const fs::path programm = fs::canonical(kWurzel / "usr/bin/vfo");
  const fs::path proc = "/proc/" + std::to_string(vfo.pid());
  for (int i = 0; i < 1000 && verweis(proc / "exe") != programm && !vfo.ende(std::chrono::milliseconds(0)); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_EQ(verweis(proc / "exe"), programm) << "vfo was not started";
  EXPECT_EQ(verweis(proc / "cwd"), erwartet);
  EXPECT_TRUE(fs::is_directory(erwartet));
  if (fall.ordnerSchonDa) {
    EXPECT_EQ(dateiInhalt(erwartet / "vfo.cfg"), Bytes(cfgVorher.begin(), cfgVorher.end()));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Paket, Starter,
    ::testing::Values(
        StarterFall{"XdgDataHomeWithBlanks", "@Daten mit Leerzeichen", "Daten mit Leerzeichen/vfo", false},
        StarterFall{"NoXdgDataHome", std::nullopt, "Heim mit Leerzeichen/.local/share/vfo", false},
        StarterFall{"EmptyXdgDataHome", "", "Heim mit Leerzeichen/.local/share/vfo", false},
        StarterFall{"RelativeXdgDataHomeIsIgnored", "relativ", "Heim mit Leerzeichen/.local/share/vfo", false},
        StarterFall{"FolderFromAnEarlierRun", "@Daten", "Daten/vfo", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
