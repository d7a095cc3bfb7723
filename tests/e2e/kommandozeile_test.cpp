// SPDX-License-Identifier: GPL-3.0-or-later
// The real program's command line. Help, version and a bad option are
// answered before anything starts, and a start without any display ends with
// one line: none of them needs a display, touches a port or the settings
// file.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "vfo_lauf.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Keeps the CRLF line ends, since the file is compared byte for byte after the run.
const std::string kCfg = "Startfrequenz    =7000000\r\nComport          =2\r\n";

std::string text(const fs::path& datei) {
  const Bytes b = dateiInhalt(datei);
  return {b.begin(), b.end()};
}

// One command line with the exit code and the two output streams expected from it.
struct Fall {
  const char* name;
  std::vector<std::string> argumente;
  int code;
  std::string ausgabe;  // stdout; "@help": the help text
  std::string fehler;   // stderr
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const Fall& fall, std::ostream* aus) { *aus << fall.name; }

// The tail shared by the German complaints about the command line. As a std::string it lets a
// plain literal be joined to it with +.
const std::string kVerweis = " (alle Optionen: vfo --help)\n";

class Kommandozeile : public ::testing::TestWithParam<Fall> {};

TEST_P(Kommandozeile, AnswersAndEndsWithoutDisplayPortOrFile) {
  const Fall& fall = GetParam();
  // The captured streams go to a folder of their own, because the entries of the start folder are
  // counted at the end.
  TempOrdner ordner, mitschrift;
  dateiSchreiben(ordner.pfad() / "vfo.cfg", kCfg);
  std::array<PtyPaar, 4> ports;
  std::array<int, 4> geschwindigkeit{};
  // Line speeds are noted before the start, so that a program that opened and set up a port would
  // show up as a difference afterwards.
  for (std::size_t n = 0; n < 4; ++n) geschwindigkeit[n] = ports[n].geschwindigkeit();

  VfoLauf::Optionen optionen{"", ordner.pfad(), {}, fall.argumente};
  optionen.ohneAnzeige = true;
  optionen.ausgabe = mitschrift.pfad() / "stdout";
  optionen.fehlerausgabe = mitschrift.pfad() / "stderr";
  VfoLauf vfo(ports, optionen);
  // The exit comes first: the captured files are complete only once the program has ended, and
  // with a wrong code the texts are not worth comparing.
  ASSERT_EQ(vfo.ende(), fall.code);

  const std::string ausgabe = text(mitschrift.pfad() / "stdout");
  // Two markers stand for help texts, which are checked by their opening and a few options; other
  // expected values must match the whole output.
  if (fall.ausgabe == "@help-en") {
    // rfind with position 0 can match at the very start only, so a result of 0 means that the
    // output begins with this text.
    EXPECT_EQ(ausgabe.rfind("Usage: vfo [options]\nTunes a home-built DDS VFO", 0), 0u) << ausgabe;
    EXPECT_NE(ausgabe.find("  -h, --help                  Shows this help and ends.\n"),
              std::string::npos) << ausgabe;
    EXPECT_NE(ausgabe.find("  --language <de|en>          Language of this run"), std::string::npos)
        << ausgabe;
  } else if (fall.ausgabe == "@help") {
    EXPECT_EQ(ausgabe.rfind("Aufruf: vfo [Optionen]\n", 0), 0u) << ausgabe;
    EXPECT_NE(ausgabe.find("\n  -h, --help "), std::string::npos) << ausgabe;
    EXPECT_NE(ausgabe.find("\n  -v, --version "), std::string::npos) << ausgabe;
    EXPECT_EQ(ausgabe.find("style"), std::string::npos) << "Qt's options stay hidden\n" << ausgabe;
  } else {
    EXPECT_EQ(ausgabe, fall.ausgabe);
  }
  // Compared in full for each case, so help and version must leave standard error empty.
  EXPECT_EQ(text(mitschrift.pfad() / "stderr"), fall.fehler);

  // Not one byte sent, no line set up, the settings neither changed nor joined by another file.
  for (std::size_t n = 0; n < 4; ++n) {
    // The program has ended by now, so a short wait is enough to collect whatever it wrote. Index
    // n belongs to COM n+1.
    EXPECT_EQ(ports[n].alles(std::chrono::milliseconds(20)), Bytes{}) << "COM" << n + 1;
    EXPECT_EQ(ports[n].geschwindigkeit(), geschwindigkeit[n]) << "COM" << n + 1;
  }
  EXPECT_EQ(text(ordner.pfad() / "vfo.cfg"), kCfg);
  // Counts the folder's entries: 1 means that vfo.cfg is still alone there.
  EXPECT_EQ(std::distance(fs::directory_iterator(ordner.pfad()), fs::directory_iterator()), 1);
}

// Exit code 0 goes with an answer, 2 with a command line that is refused and 1 with a missing
// display. A bad option wins even after --help, and a language option also sets the language of
// the error line. The last argument turns each name into the test's suffix, so names must be
// unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Vfo, Kommandozeile,
    ::testing::Values(
        Fall{"Help", {"--help"}, 0, "@help", ""},
        Fall{"ShortHelp", {"-h"}, 0, "@help", ""},
        Fall{"Version", {"--version"}, 0, "vfo " VFO_VERSION "\n", ""},
        Fall{"ShortVersion", {"-v"}, 0, "vfo " VFO_VERSION "\n", ""},
        Fall{"UnknownOption", {"--frequenz=7000000"}, 2, "",
             "vfo: unbekannte Option \"frequenz\"" + kVerweis},
        Fall{"UnknownShortOption", {"-x"}, 2, "", "vfo: unbekannte Option \"x\"" + kVerweis},
        Fall{"BadOptionBeatsHelp", {"--help", "--gibtsnicht"}, 2, "",
             "vfo: unbekannte Option \"gibtsnicht\"" + kVerweis},
        Fall{"StrayArgument", {"COM2"}, 2, "", "vfo: unerwartetes Argument \"COM2\"" + kVerweis},
        Fall{"QtOptionWithoutItsValue", {"-style"}, 2, "", "vfo: Wert fehlt nach \"-style\"" + kVerweis},
        Fall{"NoDisplay", {}, 1, "",
             "vfo: keine Anzeige gefunden: aus einer Desktop-Sitzung starten oder QT_QPA_PLATFORM "
             "setzen\n"},
        Fall{"HelpInEnglish", {"--language=en", "--help"}, 0, "@help-en", ""},
        Fall{"EnglishAsTheNextArgument", {"--language", "en", "--gibtsnicht"}, 2, "",
             "vfo: Unknown option 'gibtsnicht'. (all options: vfo --help)\n"},
        Fall{"UnknownLanguage", {"--language=fr"}, 2, "",
             "vfo: --language \"fr\": erwartet de oder en" + kVerweis},
        Fall{"NoDisplayInEnglish", {"-language=en"}, 1, "",
             "vfo: no display found: start it from a desktop session or set QT_QPA_PLATFORM\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The language chosen in the window holds for the help too; --language
// holds for its run.
TEST(KommandozeileSprache, StoredChoiceHoldsForTheHelpAndTheOptionWins) {
  TempOrdner ordner, konfiguration, mitschrift;
  fs::create_directories(konfiguration.pfad() / "vfo");
  // The stored choice is English, so the first case shows that it is read and the second, in
  // German, that the option overrides it.
  dateiSchreiben(konfiguration.pfad() / "vfo" / "vfo.conf", "[General]\nsprache=en\n");
  std::array<PtyPaar, 4> ports;
  const std::pair<std::vector<std::string>, std::string> faelle[] = {
      {{"--help"}, "Usage: vfo [options]\n"},
      {{"--language=de", "--help"}, "Aufruf: vfo [Optionen]\n"},
  };
  for (const auto& [argumente, anfang] : faelle) {
    VfoLauf::Optionen optionen{"", ordner.pfad(), {}, argumente};
    optionen.ohneAnzeige = true;
    optionen.konfiguration = konfiguration.pfad();
    optionen.ausgabe = mitschrift.pfad() / "stdout";
    VfoLauf vfo(ports, optionen);
    ASSERT_EQ(vfo.ende(), 0);
    // Both runs name the same capture file, so it is read before the next run starts.
    EXPECT_EQ(text(mitschrift.pfad() / "stdout").rfind(anfang, 0), 0u) << argumente.front();
  }
}

// Qt's own options reach QApplication: the program starts as without them.
TEST(KommandozeileQt, StyleOptionIsTakenAndTheProgramStarts) {
  // The option is tried in both spellings: one dash with the value as the next argument, and two
  // dashes with an equals sign.
  for (const std::vector<std::string>& argumente :
       {std::vector<std::string>{"-style", "fusion"}, std::vector<std::string>{"--style=fusion"}}) {
    // A new folder for each pass, so that no settings file from the pass before can change the
    // first message.
    TempOrdner ordner;
    std::array<PtyPaar, 4> ports;
    VfoLauf vfo(ports, {"", ordner.pfad(), {}, argumente});
    // This message arriving on COM2 proves that the start got past the option parsing.
    EXPECT_EQ(ports[1].lesen(5), (Bytes{0x42, 0x60, 0xE5, 0x30, 0x50})) << argumente.front();
    // With no waiting time, an empty result means that the program is still running and did not
    // quit after its first message.
    EXPECT_EQ(vfo.ende(std::chrono::milliseconds(0)), std::nullopt) << argumente.front();
  }
}

}  // namespace
