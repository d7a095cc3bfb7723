// SPDX-License-Identifier: GPL-3.0-or-later
// The command line read by the core, as the Linux program reads it: its
// help, version and every refusal, worded and laid out as the program
// printed them when QCommandLineParser read its command line (the texts
// below were captured from that program), and what a good command line
// leaves in Aufruf.
#include "aufruf/aufruf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aufruf/hilfetext.h"

namespace {

// Two of Qt's options, as the Linux program passes them all.
constexpr EigeneOption kQt[] = {{"style", true}, {"reverse", false}};
// The second value admits --list-ports. Where it is false or left at its default, as in the tests
// of the other window below, the option is neither accepted nor listed in the help.
const Aufrufart kLinux{kQt, true};

// The texts begin in column 30: two blanks, 27 places for the option, one blank. By the rule
// tested under Hilfetext that leaves 49 characters on the first line of a description and 50 on
// each further one; the line ending in "ohne" under --rigctld fills its 50 exactly. A reworded
// option text therefore has to be broken anew here.
const std::string kHilfe =
    "Aufruf: vfo [Optionen]\n"
    "Stimmt einen selbstgebauten DDS-VFO über die serielle Schnittstelle ab.\n"
    "Die Einstellungen stehen in \"vfo.cfg\" im aktuellen Ordner.\n"
    "\n"
    "Optionen:\n"
    "  -h, --help                  Zeigt diese Hilfe und endet.\n"
    "  -v, --version               Zeigt die Version und endet.\n"
    "  --com <N=PFAD>              COM N führt für diesen Lauf zu PFAD (N von 1 bis\n"
    "                              4), ohne es zu speichern; mehrfach möglich.\n"
    "  --list-ports                Zeigt die gefundenen seriellen Schnittstellen und\n"
    "                              endet.\n"
    "  --rigctld <[adresse:]port>  Nimmt Befehle von Stationsprogrammen an\n"
    "                              (rigctld-Protokoll von Hamlib, \"NET rigctl\"); ohne\n"
    "                              Wert auf 127.0.0.1:4532. Das Protokoll kennt keine\n"
    "                              Anmeldung.\n"
    "  --cat <pfad[:bit/s]>        Antwortet auf diesem seriellen Gerät wie ein\n"
    "                              Kenwood TS-2000 (CAT), für Stationsprogramme mit\n"
    "                              COM-Port; 4800 bis 115200 bit/s, ohne Angabe 9600.\n"
    "  --cat-tcp <[adresse:]port>  Antwortet auf diesem TCP-Port wie ein Kenwood\n"
    "                              TS-2000 (CAT); ohne Adresse auf 127.0.0.1. Das\n"
    "                              Protokoll kennt keine Anmeldung.\n"
    "  --language <de|en>          Sprache dieses Laufs: de (Deutsch, die Vorgabe)\n"
    "                              oder en (English).\n";

// The same options in the same order as in kHilfe. The longest, --rigctld with its value, has 26
// characters in both languages, so the columns agree. The first line under --com is exactly 49
// characters long, the most that fits.
const std::string kHelp =
    "Usage: vfo [options]\n"
    "Tunes a home-built DDS VFO over the serial port.\n"
    "The settings are kept in \"vfo.cfg\" in the current folder.\n"
    "\n"
    "Options:\n"
    "  -h, --help                  Shows this help and ends.\n"
    "  -v, --version               Shows the version and ends.\n"
    "  --com <N=PATH>              COM N leads to PATH for this run (N from 1 to 4),\n"
    "                              without storing it; may be repeated.\n"
    "  --list-ports                Shows the serial ports found and ends.\n"
    "  --rigctld <[address:]port>  Takes commands from station software (Hamlib's\n"
    "                              rigctld protocol, \"NET rigctl\"); without a value\n"
    "                              on 127.0.0.1:4532. The protocol has no log-in.\n"
    "  --cat <path[:bit/s]>        Answers as a Kenwood TS-2000 (CAT) on this serial\n"
    "                              device, for station software on a COM port; 4800\n"
    "                              to 115200 bit/s, 9600 if not given.\n"
    "  --cat-tcp <[address:]port>  Answers as a Kenwood TS-2000 (CAT) on this TCP\n"
    "                              port; on 127.0.0.1 without an address. The\n"
    "                              protocol has no log-in.\n"
    "  --language <de|en>          Language of this run: de (Deutsch, the default)\n"
    "                              or en (English).\n";

// Evaluates the options as if typed after the program's name. std::nullopt means that the start
// goes on; otherwise the Bescheid holds what ends the run. The list is taken by value, so the
// insertion below leaves the caller's arguments alone, while aufruf is both input and result: a
// language set in it beforehand counts.
std::optional<Bescheid> auswerten(std::vector<std::string> argumente, Aufruf& aufruf,
                                 const Aufrufart& art = kLinux) {
  // The first entry is taken as the program's own path and not evaluated; without it the first
  // option of a case would be passed over.
  argumente.insert(argumente.begin(), "/usr/bin/vfo");
  return aufrufAuswerten(argumente, aufruf, art);
}

// One command line, without the program's name, and the complete answer to it: exit code, text,
// and a flag that is false for the help and the version and true for the refusals below.
struct Fall {
  std::vector<std::string> argumente;
  Bescheid bescheid;
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of Fall; otherwise a failing case is shown as raw bytes. The quotation marks make an empty
// argument visible.
void PrintTo(const Fall& fall, std::ostream* aus) {
  for (const std::string& a : fall.argumente) *aus << '"' << a << "\" ";
}

// Wraps a reason in the full line of a refusal with exit code 2. "Wert fehlt nach "--com"" becomes
// "vfo: Wert fehlt nach "--com" (alle Optionen: vfo --help)". Choosing between this function and
// error() fixes the language a case expects.
Bescheid fehler(const std::string& grund) { return {2, "vfo: " + grund + " (alle Optionen: vfo --help)\n", true}; }
Bescheid error(const std::string& grund) { return {2, "vfo: " + grund + " (all options: vfo --help)\n", true}; }

// Holds no state; it only ties the two lists of cases below, Hilfe and Fehler, to the one test.
class Antworten : public ::testing::TestWithParam<Fall> {};

// Every case starts from a fresh Aufruf, so German holds unless the arguments say otherwise. Code,
// text and flag are compared together, and a command line that is let through fails too, because
// std::nullopt equals no Bescheid.
TEST_P(Antworten, AsTheProgramPrintedThem) {
  Aufruf aufruf;
  EXPECT_EQ(auswerten(GetParam().argumente, aufruf), GetParam().bescheid);
}

// The help comes before the version whatever their order, and the version before the port list. A
// single dash introduces a long name as well: "-help" is not read as separate letters. --language
// counts even after --help. "fusion" belongs to -style, or it would be refused as a stray
// argument, and "--com=1=/dev/x" is split at its first equals sign only.
INSTANTIATE_TEST_SUITE_P(
    Hilfe, Antworten,
    ::testing::Values(Fall{{"--help"}, {0, kHilfe, false}}, Fall{{"-h"}, {0, kHilfe, false}},
                      Fall{{"--h"}, {0, kHilfe, false}},
                      Fall{{"--help", "--language=en"}, {0, kHelp, false}},
                      Fall{{"--language", "en", "-help"}, {0, kHelp, false}},
                      Fall{{"-style", "fusion", "--help"}, {0, kHilfe, false}},
                      Fall{{"--version", "--help"}, {0, kHilfe, false}},
                      Fall{{"--version"}, {0, "vfo " VFO_VERSION "\n", false}},
                      Fall{{"-v", "--com=1=/dev/x"}, {0, "vfo " VFO_VERSION "\n", false}},
                      Fall{{"--version", "--list-ports"}, {0, "vfo " VFO_VERSION "\n", false}}));

// The cases also fix which error wins: a missing value comes before an unknown option, and both an
// unknown option and a stray argument come before the help. --com and --language take the next
// argument even if it begins with dashes, whereas --rigctld takes a value only after an equals
// sign, which leaves "foo" over. "--com --language=en" is the odd one: the text is the refused
// value of --com and still turns the message English. With en and then fr, the refusal of fr is in
// English.
INSTANTIATE_TEST_SUITE_P(
    Fehler, Antworten,
    ::testing::Values(
        Fall{{"--bogus"}, fehler("unbekannte Option \"bogus\"")},
        Fall{{"-bogus"}, fehler("unbekannte Option \"bogus\"")},
        Fall{{"-hv"}, fehler("unbekannte Option \"hv\"")},
        Fall{{"---x"}, fehler("unbekannte Option \"-x\"")},
        Fall{{"--=x"}, fehler("unbekannte Option \"\"")},
        Fall{{"--help", "--bogus"}, fehler("unbekannte Option \"bogus\"")},
        Fall{{"--bogus=1", "--x=2"}, fehler("unbekannte Optionen: bogus, x")},
        Fall{{"--b", "--b"}, fehler("unbekannte Optionen: b, b")},
        Fall{{"--bogus", "--language=en"}, error("Unknown option 'bogus'.")},
        Fall{{"-language=en", "--bogus"}, error("Unknown option 'bogus'.")},
        Fall{{"--benutzerordner"}, fehler("unbekannte Option \"benutzerordner\"")},
        Fall{{"--com"}, fehler("Wert fehlt nach \"--com\"")},
        Fall{{"--bogus", "--com"}, fehler("Wert fehlt nach \"--com\"")},
        Fall{{"-style"}, fehler("Wert fehlt nach \"-style\"")},
        Fall{{"--help=3"}, fehler("unerwarteter Wert nach \"--help\"")},
        Fall{{"-reverse=1"}, fehler("unerwarteter Wert nach \"-reverse\"")},
        Fall{{"--list-ports=x"}, fehler("unerwarteter Wert nach \"--list-ports\"")},
        Fall{{"foo"}, fehler("unerwartetes Argument \"foo\"")},
        Fall{{""}, fehler("unerwartetes Argument \"\"")},
        Fall{{"-"}, fehler("unerwartetes Argument \"-\"")},
        Fall{{"--", "--help"}, fehler("unerwartetes Argument \"--help\"")},
        Fall{{"--help", "foo"}, fehler("unerwartetes Argument \"foo\"")},
        Fall{{"--rigctld", "foo"}, fehler("unerwartetes Argument \"foo\"")},
        Fall{{"--language=fr"}, fehler("--language \"fr\": erwartet de oder en")},
        Fall{{"--language", "--help"}, fehler("--language \"--help\": erwartet de oder en")},
        Fall{{"--language=en", "--language=fr"}, error("--language \"fr\": expected de or en")},
        Fall{{"--com", "5=/dev/null"}, fehler("--com \"5=/dev/null\": erwartet N=PFAD mit N von 1 bis 4")},
        Fall{{"--com", "1"}, fehler("--com \"1\": erwartet N=PFAD mit N von 1 bis 4")},
        Fall{{"--com", "1="}, fehler("--com \"1=\": erwartet N=PFAD mit N von 1 bis 4")},
        Fall{{"--com", "1=a", "--com", "0=b"}, fehler("--com \"0=b\": erwartet N=PFAD mit N von 1 bis 4")},
        Fall{{"--com", "--language=en"},
             error("--com \"--language=en\": expected N=PATH with N from 1 to 4")},
        Fall{{"--rigctld=abc:x"},
             fehler("ungültige Adresse \"abc:x\" für --rigctld (PORT, ADRESSE:PORT oder [IPv6]:PORT)")},
        Fall{{"--rigctld=[::1]:x", "--language=en"},
             error("invalid address \"[::1]:x\" for --rigctld (PORT, ADDRESS:PORT or [IPv6]:PORT)")},
        Fall{{"--cat"}, fehler("Wert fehlt nach \"--cat\"")},
        Fall{{"--cat="},
             fehler("ungültiges Gerät \"\" für --cat (GERÄT oder GERÄT:BIT/S, 4800 bis 115200)")},
        Fall{{"--cat=/dev/ttyUSB1:2400"},
             fehler("ungültiges Gerät \"/dev/ttyUSB1:2400\" für --cat (GERÄT oder GERÄT:BIT/S, 4800 "
                    "bis 115200)")},
        Fall{{"--cat=:9600", "--language=en"},
             error("invalid device \":9600\" for --cat (DEVICE or DEVICE:BIT/S, 4800 to 115200)")},
        Fall{{"--cat-tcp=x"},
             fehler("ungültige Adresse \"x\" für --cat-tcp (PORT, ADRESSE:PORT oder [IPv6]:PORT)")}));

// A start the options only shape: nothing to print, everything in Aufruf.
TEST(Aufruf, OptionsOfAStart) {
  // With no options the start goes on with the defaults: German, no devices, no rigctld port.
  Aufruf aufruf;
  EXPECT_EQ(auswerten({}, aufruf), std::nullopt);
  EXPECT_TRUE(aufruf.geraete.empty());
  EXPECT_EQ(aufruf.rigctld, std::nullopt);
  EXPECT_EQ(aufruf.sprache, Sprache::deutsch);
  EXPECT_FALSE(aufruf.portsZeigen);

  // The evaluation writes into the object it is given, so a fresh one keeps the previous command
  // line's results out of these checks.
  aufruf = {};
  // --rigctld without an equals sign leaves the next argument alone, so -style is still read as an
  // option. The blank in the device path shows that a value is kept whole.
  EXPECT_EQ(auswerten({"--com", "2=/dev/ttyUSB0", "-com=1=/dev/serial/by-id/usb x", "--rigctld",
                       "-style", "fusion", "--reverse", "--language", "en"},
                      aufruf),
            std::nullopt);
  using Zuordnungen = std::vector<std::pair<int, std::string>>;
  // The COM number is stored counted from zero, COM 2 as 1 and COM 1 as 0, and the pairs stay in
  // the order given, unsorted.
  EXPECT_EQ(aufruf.geraete, (Zuordnungen{{1, "/dev/ttyUSB0"}, {0, "/dev/serial/by-id/usb x"}}));
  // The option counts as given even without a value, unlike the std::nullopt of the empty command
  // line above.
  EXPECT_EQ(aufruf.rigctld, "");
  EXPECT_EQ(aufruf.sprache, Sprache::englisch);
  // Only the names are noted, without dashes and in the order given; the value "fusion" does not
  // appear.
  EXPECT_EQ(aufruf.eigene, (std::vector<std::string>{"style", "reverse"}));

  aufruf = {};
  // A repeated --rigctld replaces the earlier value, where --com collects them. The brackets keep
  // the colons of the IPv6 address apart from the one before the port.
  EXPECT_EQ(auswerten({"--rigctld=4533", "--rigctld=[::1]:4534"}, aufruf), std::nullopt);
  EXPECT_EQ(aufruf.rigctld, "[::1]:4534");

  // The CAT port on a device, with or without a speed, and on TCP; both at once.
  for (const auto& [wert, geraet] :
       {std::pair<std::string, KatGeraet>{"/tmp/vfo-cat/a", {"/tmp/vfo-cat/a", 9600}},
        {"/dev/serial/by-id/usb-FTDI:1-if00:115200", {"/dev/serial/by-id/usb-FTDI:1-if00", 115200}},
        {"/dev/ttyUSB1:4800", {"/dev/ttyUSB1", 4800}}}) {
    aufruf = {};
    // The speed is what follows the last colon: "usb-FTDI:1-if00:115200" keeps the colon inside
    // its name and yields 115200. Without a speed 9600 is entered. The TCP value is kept as typed.
    EXPECT_EQ(auswerten({"--cat=" + wert, "--cat-tcp", "0.0.0.0:7000"}, aufruf), std::nullopt);
    EXPECT_EQ(aufruf.kat, geraet) << wert;
    EXPECT_EQ(aufruf.katTcp, "0.0.0.0:7000");
  }
}

// The language kept in vfo.conf holds unless --language names another.
TEST(Aufruf, StoredLanguageHoldsForTheHelp) {
  Aufruf aufruf;
  // Stands for the language read from vfo.conf, which a caller enters before the evaluation.
  aufruf.sprache = Sprache::englisch;
  EXPECT_EQ(auswerten({"--help"}, aufruf), (Bescheid{0, kHelp, false}));
  // The same Aufruf, still preset to English: --language wins although it follows --help.
  EXPECT_EQ(auswerten({"--help", "-language", "de"}, aufruf), (Bescheid{0, kHilfe, false}));
}

// --list-ports ends the run after the list; before it only the help and
// the version, and a bad option, are answered.
TEST(Aufruf, PortListIsLeftToTheWindow) {
  Aufruf aufruf;
  // "9=x" would be refused in an ordinary start, since N runs from 1 to 4. Here it is not looked
  // at, and no device is entered.
  EXPECT_EQ(auswerten({"--list-ports", "--com", "9=x"}, aufruf), std::nullopt);
  EXPECT_TRUE(aufruf.portsZeigen);
  EXPECT_TRUE(aufruf.geraete.empty());
  aufruf = {};
  // An Aufrufart left at its defaults has neither own options nor the port list, so the name is
  // treated like any unknown one.
  EXPECT_EQ(auswerten({"--list-ports"}, aufruf, Aufrufart{}),
            fehler("unbekannte Option \"list-ports\""));
  EXPECT_FALSE(aufruf.portsZeigen);
}

// A window without its own options refuses Qt's; one with --benutzerordner
// takes it and keeps it out of the help.
TEST(Aufruf, OwnOptionsOfTheOtherWindow) {
  constexpr EigeneOption kEigene[] = {{"benutzerordner", false}};
  const Aufrufart art{kEigene, false};
  Aufruf aufruf;
  // Without -style among the options "fusion" is a stray argument too, but the unknown option is
  // what gets reported.
  EXPECT_EQ(auswerten({"-style", "fusion"}, aufruf, art), fehler("unbekannte Option \"style\""));
  aufruf = {};
  EXPECT_EQ(auswerten({"--benutzerordner"}, aufruf, art), std::nullopt);
  EXPECT_EQ(aufruf.eigene, std::vector<std::string>{"benutzerordner"});
  const std::optional<Bescheid> hilfe = auswerten({"--help"}, aufruf, art);
  // The text is read through the optional below, so the test has to stop here if there is no
  // answer.
  ASSERT_TRUE(hilfe);
  EXPECT_EQ(hilfe->text.find("benutzerordner"), std::string::npos) << hilfe->text;
  EXPECT_EQ(hilfe->text.find("list-ports"), std::string::npos) << hilfe->text;
}

// QCommandLineParser's line breaking: the first line of a description
// holds up to 79 - (2 + width + 1) characters, every further one one more
// (Qt counts them from their second character); a word longer than a line
// is cut; characters, not bytes, are counted. Checked against Qt 6.4's
// QCommandLineParser with the same descriptions.
TEST(Hilfetext, BreaksLinesAsQtDid) {
  // width 10: 66 characters on the first line, 67 on the others.
  const std::string a(60, 'a'), b(5, 'b'), c(67, 'c');
  // 60 + 1 + 5 characters fill the first line's 66 exactly, and the 67 of c fill the second.
  EXPECT_EQ(optionsZeilen("--x", 10, a + ' ' + b + ' ' + c),
            "  --x        " + a + ' ' + b + "\n             " + c + '\n');
  // One more b makes 67, too many for the first line, so that word moves down; with c behind it
  // the second line would need 74, so c moves on as well.
  EXPECT_EQ(optionsZeilen("--x", 10, a + ' ' + b + "b " + c),
            "  --x        " + a + "\n             " + b + "b\n             " + c + '\n');
  const std::string lang(70, 'x');
  // No blank to break at: the word is cut after 66 characters and the remaining 4 follow.
  EXPECT_EQ(optionsZeilen("--x", 10, lang),
            "  --x        " + lang.substr(0, 66) + "\n             " + lang.substr(66) + '\n');
  std::string umlaute;
  for (int i = 0; i < 32; ++i) umlaute += "ää";
  // 64 umlauts, a blank and one more make 66 characters and just fit. Counted as UTF-8 bytes they
  // would be 131, and the line would break.
  EXPECT_EQ(optionsZeilen("--x", 10, umlaute + " ü"), "  --x        " + umlaute + " ü\n");
}

}  // namespace
