// SPDX-License-Identifier: GPL-3.0-or-later
// The Debian package as a desktop user gets it. CTest's fixture paket_bauen
// has built it by the README's commands and unpacked it with dpkg-deb -x into
// PAKET_ORDNER/wurzel; here its metadata and files are checked with Debian's
// own tools and the installed program is started on ptys standing in for
// COM1..4.
#include <QImage>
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

const std::string kKennung = "invalid.vfo.vfo";
const std::string kMenueEintrag = "usr/share/applications/" + kKennung + ".desktop";
const std::string kMetainfo = "usr/share/metainfo/" + kKennung + ".metainfo.xml";
const std::vector<unsigned> kSymbolGroessen{32, 48, 64, 256};
// The device list (Qt Serial Port).
const std::vector<fs::path> kModule{kWurzel / "usr" / VFO_MODULE_ZIEL / "libvfo_geraetesuche.so"};

fs::path symbol(unsigned groesse) {
  const std::string ordner = std::to_string(groesse) + "x" + std::to_string(groesse);
  return kWurzel / "usr/share/icons/hicolor" / ordner / "apps/vfo.png";
}

// The lines of a tool's report that begin with one of Debian's tags for an
// error or a warning ("E: ", "W: "); the tools add such a line for each fault.
std::string fehlerUndWarnungen(const std::string& bericht) {
  std::string zeilen;
  std::size_t anfang = 0;
  while (anfang < bericht.size()) {
    std::size_t ende = bericht.find('\n', anfang);
    if (ende == std::string::npos) ende = bericht.size();
    const std::string zeile = bericht.substr(anfang, ende - anfang);
    if (zeile.rfind("E: ", 0) == 0 || zeile.rfind("W: ", 0) == 0) zeilen += zeile + "\n";
    anfang = ende + 1;
  }
  return zeilen;
}

TEST(Paket, HoldsExactlyTheProgramModulesLauncherDocumentsMenuEntryMetainfoAndIcons) {
  std::set<std::string> dateien;
  for (const auto& eintrag : fs::recursive_directory_iterator(kWurzel)) {
    if (!eintrag.is_directory()) dateien.insert(fs::relative(eintrag.path(), kWurzel).string());
  }
  std::set<std::string> erwartet{
      "usr/bin/vfo",
      "usr/bin/vfo-starten",
      kMenueEintrag,
      kMetainfo,
      "usr/share/icons/hicolor/scalable/apps/vfo.svg",
      "usr/share/man/man1/vfo.1.gz",
      "usr/share/man/man1/vfo-starten.1.gz",
      "usr/share/doc/vfo/copyright",
      "usr/share/doc/vfo/changelog.gz",
      "usr/share/vfo/bandplan.txt",
  };
  for (const fs::path& modul : kModule) erwartet.insert(fs::relative(modul, kWurzel).string());
  for (unsigned groesse : kSymbolGroessen) erwartet.insert(fs::relative(symbol(groesse), kWurzel).string());
  EXPECT_EQ(dateien, erwartet);
  EXPECT_TRUE(ausfuehrbar(kWurzel / "usr/bin/vfo"));
  EXPECT_TRUE(ausfuehrbar(kWurzel / "usr/bin/vfo-starten"));
  // Qt's libraries come from the system; a build-time search path has no place here.
  const Befehl dynamisch = ausfuehren("readelf -d " + inAnfuehrung(kWurzel / "usr/bin/vfo"));
  EXPECT_EQ(dynamisch.status, 0) << dynamisch.ausgabe;
  EXPECT_NE(dynamisch.ausgabe.find("libQt6Widgets"), std::string::npos) << dynamisch.ausgabe;
  EXPECT_EQ(dynamisch.ausgabe.find("PATH)"), std::string::npos) << dynamisch.ausgabe;  // (RPATH), (RUNPATH)
  // Debian's hardening: bound at once and read-only after relocation (relro, bindnow), position
  // independent.
  EXPECT_NE(dynamisch.ausgabe.find("BIND_NOW"), std::string::npos) << dynamisch.ausgabe;
  EXPECT_NE(dynamisch.ausgabe.find("PIE"), std::string::npos) << dynamisch.ausgabe;
  const Befehl kopf = ausfuehren("readelf -lW " + inAnfuehrung(kWurzel / "usr/bin/vfo"));
  EXPECT_NE(kopf.ausgabe.find("GNU_RELRO"), std::string::npos) << kopf.ausgabe;
  // The modules the program loads when it first needs them: hardened alike.
  for (const fs::path& modul : kModule) {
    const Befehl d = ausfuehren("readelf -d " + inAnfuehrung(modul));
    EXPECT_EQ(d.status, 0) << modul << d.ausgabe;
    EXPECT_NE(d.ausgabe.find("BIND_NOW"), std::string::npos) << modul << d.ausgabe;
    EXPECT_EQ(d.ausgabe.find("PATH)"), std::string::npos) << modul << d.ausgabe;
    EXPECT_NE(ausfuehren("readelf -lW " + inAnfuehrung(modul)).ausgabe.find("GNU_RELRO"), std::string::npos)
        << modul;
  }
}

TEST(Paket, LintianPedanticFindsNoErrorOrWarning) {
  const Befehl lintian =
      ausfuehren("lintian --pedantic --fail-on error,warning --tag-display-limit 0 " + inAnfuehrung(debDatei()));
  EXPECT_EQ(lintian.status, 0) << lintian.ausgabe;
  EXPECT_EQ(fehlerUndWarnungen(lintian.ausgabe), "") << lintian.ausgabe;
}

TEST(Paket, EachIconHasTheSizeOfItsFolderAndTheSvgTheSameDesign) {
  for (unsigned groesse : kSymbolGroessen) {
    EXPECT_EQ(pngGroesse(symbol(groesse)), (std::pair{groesse, groesse})) << groesse;
  }
  // The SVG drawn by librsvg at 256 pixels against the 256-pixel rendering: the
  // same shapes in the same places, so only edge pixels may differ.
  TempOrdner ordner;
  const fs::path gezeichnet = ordner.pfad() / "svg.png";
  const Befehl rsvg = ausfuehren("rsvg-convert -w 256 -h 256 -o " + inAnfuehrung(gezeichnet) + " " +
                                 inAnfuehrung(kWurzel / "usr/share/icons/hicolor/scalable/apps/vfo.svg"));
  ASSERT_EQ(rsvg.status, 0) << rsvg.ausgabe;
  const QImage svg = QImage(QString::fromStdString(gezeichnet.string())).convertToFormat(QImage::Format_RGB32);
  const QImage png = QImage(QString::fromStdString(symbol(256).string())).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(svg.size(), png.size());
  int abweichend = 0;
  for (int y = 0; y < png.height(); ++y) {
    for (int x = 0; x < png.width(); ++x) {
      const QRgb a = svg.pixel(x, y), b = png.pixel(x, y);
      const int unterschied =
          std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
      if (unterschied > 3 * 64) ++abweichend;
    }
  }
  EXPECT_LT(abweichend, png.width() * png.height() / 100);  // under 1 % (an edge pixel each)
}

TEST(Paket, MenuEntryIsValidAndPointsAtTheLauncherAndIcon) {
  const fs::path eintrag = kWurzel / kMenueEintrag;
  const Befehl pruefung = ausfuehren("desktop-file-validate " + inAnfuehrung(eintrag));
  EXPECT_EQ(pruefung.status, 0) << pruefung.ausgabe;
  // It reports some errors with exit code 0; hints are only suggestions.
  EXPECT_EQ(pruefung.ausgabe.find("error"), std::string::npos) << pruefung.ausgabe;
  EXPECT_EQ(pruefung.ausgabe.find("warning"), std::string::npos) << pruefung.ausgabe;

  auto schluessel = desktopEintrag(eintrag);
  EXPECT_EQ(schluessel["Type"], "Application");
  EXPECT_EQ(schluessel["Terminal"], "false");
  EXPECT_EQ(schluessel["Name[de]"], "VFO-Steuerung");
  EXPECT_FALSE(schluessel["Name"].empty());
  EXPECT_FALSE(schluessel["Comment"].empty());
  EXPECT_FALSE(schluessel["Comment[de]"].empty());
  EXPECT_NE(schluessel["Categories"].find("HamRadio;"), std::string::npos);
  // The menu looks the program up in PATH, the icon in the hicolor theme.
  EXPECT_EQ(schluessel["Exec"], "vfo-starten");
  EXPECT_TRUE(ausfuehrbar(kWurzel / "usr/bin" / schluessel["Exec"]));
  EXPECT_TRUE(fs::exists(kWurzel / "usr/share/icons/hicolor/scalable/apps" / (schluessel["Icon"] + ".svg")))
      << schluessel["Icon"];
  EXPECT_TRUE(fs::exists(symbol(256).parent_path() / (schluessel["Icon"] + ".png"))) << schluessel["Icon"];
}

TEST(Paket, MetainfoIsValidAndSoftwareCentresFindTheProgramWithItsIcon) {
  const Befehl pruefung = ausfuehren("appstreamcli validate --pedantic --no-net " + inAnfuehrung(kWurzel / kMetainfo));
  EXPECT_EQ(pruefung.status, 0) << pruefung.ausgabe;
  EXPECT_EQ(fehlerUndWarnungen(pruefung.ausgabe), "") << pruefung.ausgabe;

  // The catalogue a distribution builds from the installed files.
  TempOrdner ausgabe;
  const Befehl katalog = ausfuehren(
      "appstreamcli compose --no-net --origin=vfo --result-root=" + inAnfuehrung(ausgabe.pfad()) +
      " --data-dir=" + inAnfuehrung(ausgabe.pfad() / "daten") + " --icons-dir=" +
      inAnfuehrung(ausgabe.pfad() / "symbole") + " " + inAnfuehrung(kWurzel));
  ASSERT_EQ(katalog.status, 0) << katalog.ausgabe;
  const Befehl inhalt = ausfuehren("zcat " + inAnfuehrung(ausgabe.pfad() / "daten/vfo.xml.gz"));
  ASSERT_EQ(inhalt.status, 0) << inhalt.ausgabe << katalog.ausgabe;
  const std::string& xml = inhalt.ausgabe;
  for (const std::string& teil :
       {"<id>" + kKennung + "</id>", std::string("<name xml:lang=\"de\">VFO-Steuerung</name>"),
        std::string("<summary xml:lang=\"de\">"), std::string("<binary>vfo</binary>"),
        std::string("<release type=\"stable\" version=\"" VFO_VERSION "\""), std::string("<content_rating"),
        std::string("<screenshot type=\"default\">"),
        "<launchable type=\"desktop-id\">" + kKennung + ".desktop</launchable>",
        "<icon type=\"cached\" width=\"64\" height=\"64\">" + kKennung + ".png</icon>"}) {
    EXPECT_NE(xml.find(teil), std::string::npos) << teil << " missing in\n" << xml;
  }
  EXPECT_EQ(pngGroesse(ausgabe.pfad() / "symbole/64x64" / (kKennung + ".png")),
            (std::pair{64u, 64u}));
}

// The manual pages are drawn from the programs' own help: each option it names
// is in the page, and the page has the sections a reader looks for.
TEST(Paket, ManualPagesDescribeEveryOptionOfTheHelp) {
  for (const std::string programm : {"vfo", "vfo-starten"}) {
    const Befehl hilfe =
        ausfuehren("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + inAnfuehrung(kWurzel / "usr/bin" / programm) + " --help");
    ASSERT_EQ(hilfe.status, 0) << hilfe.ausgabe;
    const Befehl seite = ausfuehren("LC_ALL=C.UTF-8 MANWIDTH=200 man -l " +
                                    inAnfuehrung(kWurzel / "usr/share/man/man1" / (programm + ".1.gz")));
    ASSERT_EQ(seite.status, 0) << seite.ausgabe;
    // Both wrap long texts at their own width: compare with the blanks folded.
    const auto gefaltet = [](const std::string& text) {
      std::string ohne;
      for (const char c : text) {
        const bool leer = c == ' ' || c == '\n';
        if (!leer) ohne += c;
        else if (!ohne.empty() && ohne.back() != ' ') ohne += ' ';
      }
      return ohne;
    };
    const std::string seiteGefaltet = gefaltet(seite.ausgabe);
    std::size_t optionen = 0;
    std::size_t anfang = 0;
    while ((anfang = hilfe.ausgabe.find("\n  -", anfang)) != std::string::npos) {
      // The option's own line, then the lines that go on with its text.
      std::size_t ende = hilfe.ausgabe.find('\n', anfang + 1);
      while (ende != std::string::npos && hilfe.ausgabe.compare(ende, 4, "\n   ") == 0) {
        ende = hilfe.ausgabe.find('\n', ende + 1);
      }
      std::string zeile = hilfe.ausgabe.substr(anfang + 3, ende - anfang - 3);
      const std::string option = zeile.substr(0, zeile.find("  "));  // "-h, --help"
      const std::string text = gefaltet(zeile.substr(zeile.find_first_not_of(' ', option.size())));
      EXPECT_NE(seite.ausgabe.find(option), std::string::npos) << programm << ": " << option;
      EXPECT_NE(seiteGefaltet.find(text), std::string::npos) << programm << ": " << text;
      ++optionen;
      anfang = ende;
    }
    EXPECT_GE(optionen, 2u) << hilfe.ausgabe;
    for (const char* abschnitt : {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "FILES", "EXIT STATUS"}) {
      EXPECT_NE(seite.ausgabe.find(std::string("\n") + abschnitt + "\n"), std::string::npos)
          << programm << ": " << abschnitt << "\n" << seite.ausgabe;
    }
    EXPECT_NE(seite.ausgabe.find("vfo.cfg"), std::string::npos) << seite.ausgabe;
  }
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

// The launcher that the menu entry starts: vfo must run in the user's config
// folder, created when missing, whatever folder the desktop starts it in.
struct StarterFall {
  const char* name;
  std::optional<std::string> xdgConfigHome;  // "@x": the test folder's x; else as it stands
  std::string erwarteterOrdner;              // in the test folder
  bool ordnerSchonDa;
};

void PrintTo(const StarterFall& fall, std::ostream* aus) { *aus << fall.name; }

class Starter : public ::testing::TestWithParam<StarterFall> {};

TEST_P(Starter, RunsTheInstalledProgramInTheUsersConfigFolder) {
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
  std::optional<std::string> xdg = fall.xdgConfigHome;
  if (xdg && !xdg->empty() && (*xdg)[0] == '@') xdg = (test.pfad() / xdg->substr(1)).string();
  umgebung.setzen("XDG_CONFIG_HOME", xdg);
  umgebung.setzen("XDG_DATA_HOME", std::nullopt);

  std::array<PtyPaar, 4> ports;
  VfoLauf::Optionen optionen{"", start};
  optionen.konfiguration = std::nullopt;  // the launcher reads the variables set above
  VfoLauf vfo(ports, optionen);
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
        StarterFall{"XdgConfigHomeWithBlanks", "@Konfig mit Leerzeichen", "Konfig mit Leerzeichen/vfo", false},
        StarterFall{"NoXdgConfigHome", std::nullopt, "Heim mit Leerzeichen/.config/vfo", false},
        StarterFall{"EmptyXdgConfigHome", "", "Heim mit Leerzeichen/.config/vfo", false},
        StarterFall{"RelativeXdgConfigHomeIsIgnored", "relativ", "Heim mit Leerzeichen/.config/vfo", false},
        StarterFall{"FolderFromAnEarlierRun", "@Konfig", "Konfig/vfo", true}),
    [](const auto& info) { return std::string(info.param.name); });

// The launcher's move of a vfo.cfg from the data folder, where earlier builds
// kept it. The packaged launcher runs beside a stand-in for vfo that notes
// its folder and arguments, in a home of its own.
class StarterUmzug : public ::testing::Test {
 protected:
  StarterUmzug() {
    fs::create_directories(bin);
    fs::copy_file(kWurzel / "usr/bin/vfo-starten", bin / "vfo-starten");
    dateiSchreiben(bin / "vfo", "#!/bin/sh\nprintf '%s\\n' \"$PWD\" \"$@\" > \"$HOME/vfo-lief\"\n");
    fs::permissions(bin / "vfo", fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::create_directories(heim);
  }

  // Runs the launcher with HOME as the only XDG hint; returns its status and output.
  Befehl starten(const std::string& argumente = "", const std::string& alsNutzer = "") {
    return ausfuehren("env -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME=" + inAnfuehrung(heim) + " " + alsNutzer +
                      " " + inAnfuehrung(bin / "vfo-starten") + " " + argumente);
  }
  // The folder and arguments the stand-in was started with, one a line.
  std::string vfoLief() const {
    const Bytes b = dateiInhalt(heim / "vfo-lief");
    return std::string(b.begin(), b.end());
  }

  TempOrdner test{TempOrdner::FuerAlle{}};  // the last case runs the launcher as nobody
  const fs::path bin = test.pfad() / "bin";
  const fs::path heim = test.pfad() / "heim";
  const fs::path alt = heim / ".local/share/vfo";
  const fs::path neu = heim / ".config/vfo";
  const std::string altInhalt = "Startfrequenz    =3500000\r\nEndfrequenz      =30000000\r\n";
  const std::string neuInhalt = "Startfrequenz    =7000000\r\n";
};

TEST_F(StarterUmzug, MovesTheOldFileOnceAndPassesTheArgumentsOn) {
  fs::create_directories(alt);
  dateiSchreiben(alt / "vfo.cfg", altInhalt);
  const Befehl lauf = starten("-style fusion");
  ASSERT_EQ(lauf.status, 0) << lauf.ausgabe;
  EXPECT_EQ(vfoLief(), neu.string() + "\n-style\nfusion\n");
  EXPECT_EQ(dateiInhalt(neu / "vfo.cfg"), Bytes(altInhalt.begin(), altInhalt.end()));
  EXPECT_FALSE(fs::exists(alt));  // the emptied old folder goes too
  EXPECT_EQ(std::distance(fs::directory_iterator(neu), fs::directory_iterator()), 1);  // no temporary left

  // vfo saves; the next start leaves its file alone, even with an old one back.
  dateiSchreiben(neu / "vfo.cfg", neuInhalt);
  fs::create_directories(alt);
  dateiSchreiben(alt / "vfo.cfg", altInhalt);
  ASSERT_EQ(starten().status, 0);
  EXPECT_EQ(dateiInhalt(neu / "vfo.cfg"), Bytes(neuInhalt.begin(), neuInhalt.end()));
  EXPECT_EQ(dateiInhalt(alt / "vfo.cfg"), Bytes(altInhalt.begin(), altInhalt.end()));
}

TEST_F(StarterUmzug, NeverReplacesWhatStandsAtTheNewName) {
  fs::create_directories(alt);
  dateiSchreiben(alt / "vfo.cfg", altInhalt);
  fs::create_directories(neu);
  fs::create_symlink("anderswo/vfo.cfg", neu / "vfo.cfg");  // dangling, but vfo follows it when saving
  ASSERT_EQ(starten().status, 0);
  EXPECT_EQ(verweis(neu / "vfo.cfg"), "anderswo/vfo.cfg");
  EXPECT_EQ(dateiInhalt(alt / "vfo.cfg"), Bytes(altInhalt.begin(), altInhalt.end()));
}

TEST_F(StarterUmzug, WithoutAnOldFileOnlyTheFolderIsMade) {
  ASSERT_EQ(starten().status, 0);
  EXPECT_EQ(vfoLief(), neu.string() + "\n");
  EXPECT_TRUE(fs::is_directory(neu));
  EXPECT_TRUE(fs::is_empty(neu));
  EXPECT_FALSE(fs::exists(alt));
}

TEST_F(StarterUmzug, AFailedMoveKeepsTheOldFileAndStartsNothing) {
  fs::create_directories(alt);
  dateiSchreiben(alt / "vfo.cfg", altInhalt);
  fs::create_directories(neu);  // root's, so the user below cannot write into it
  for (const fs::path& p : {heim, heim / ".local", heim / ".local/share", alt, alt / "vfo.cfg"}) {
    ASSERT_EQ(lchown(p.c_str(), 65534, 65534), 0) << p;
  }
  const Befehl lauf = starten("", "setpriv --reuid=65534 --regid=65534 --clear-groups");
  EXPECT_EQ(WEXITSTATUS(lauf.status), 1) << lauf.ausgabe;
  EXPECT_NE(lauf.ausgabe.find("vfo-starten: "), std::string::npos) << lauf.ausgabe;
  EXPECT_EQ(dateiInhalt(alt / "vfo.cfg"), Bytes(altInhalt.begin(), altInhalt.end()));
  EXPECT_TRUE(fs::is_empty(neu));
  EXPECT_FALSE(fs::exists(heim / "vfo-lief"));
}

// Help and version are answered by the launcher itself, before any folder is
// made or anything moved.
TEST_F(StarterUmzug, HelpAndVersionTouchNothing) {
  fs::create_directories(alt);
  dateiSchreiben(alt / "vfo.cfg", altInhalt);
  for (const std::string argument : {"--help", "-h", "--version", "-v", "-style fusion --help"}) {
    const Befehl lauf = starten(argument);
    EXPECT_EQ(lauf.status, 0) << argument;
    const bool version = argument == "--version" || argument == "-v";
    EXPECT_EQ(lauf.ausgabe.rfind(version ? "vfo-starten " VFO_VERSION "\n" : "Aufruf: vfo-starten", 0), 0u)
        << argument << ": " << lauf.ausgabe;
    EXPECT_FALSE(fs::exists(heim / ".config")) << argument;
    EXPECT_FALSE(fs::exists(heim / "vfo-lief")) << argument;
    EXPECT_EQ(dateiInhalt(alt / "vfo.cfg"), Bytes(altInhalt.begin(), altInhalt.end()));
  }
}

}  // namespace
