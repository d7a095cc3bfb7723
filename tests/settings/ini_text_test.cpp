// SPDX-License-Identifier: GPL-3.0-or-later
// The INI text of vfo.conf and ports.ini: what QSettings wrote, what a person
// edited and what no one should have, read as QSettings reads it; changes
// that leave every other byte alone and are written as QSettings writes them.
#include "settings/ini_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/settings/testordner.h"

namespace {

struct Lesefall {
  const char* name;
  std::string text;
  const char* schluessel;
  std::optional<std::string> wert;
  friend void PrintTo(const Lesefall& f, std::ostream* os) { *os << f.name; }
};

class Lesen : public ::testing::TestWithParam<Lesefall> {};

TEST_P(Lesen, GivesWhatQSettingsGives) {
  EXPECT_EQ(IniText(GetParam().text).wert(GetParam().schluessel), GetParam().wert);
}

using std::nullopt;
using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(
    QSettingsGeschrieben, Lesen,
    ::testing::Values(
        Lesefall{"Plain", "[General]\nCOM2=/dev/ttyUSB0\n", "COM2", "/dev/ttyUSB0"},
        Lesefall{"Section", "[General]\nsprache=en\n\n[Steuerport]\nan=true\nport=4532\n",
                 "Steuerport/an", "true"},
        Lesefall{"SectionKeyIsNotGeneral", "[Steuerport]\nport=4532\n", "port", nullopt},
        Lesefall{"Quoted", R"([General]
COM4="/dev/by-id/usb-\xc4, \"b\"; c=d#1"
)",
                 "COM4", "/dev/by-id/usb-\xC3\x84, \"b\"; c=d#1"},
        Lesefall{"QuotedUtf8", "[General]\nCOM4=\"/dev/\xC3\x84, b\"\n", "COM4", "/dev/\xC3\x84, b"},
        Lesefall{"SpacesKeptInQuotes", "[General]\nb=\" lead\"\n", "b", " lead"},
        Lesefall{"Escapes", R"([General]
c=tab\there\x1\x31\x66 \\ \"q\" \0\x31
)",
                 "c", "tab\there\x01" "1f \\ \"q\" \0" "1"s},
        Lesefall{"DoubledAt", "[General]\nd=@@at\n", "d", "@at"},
        Lesefall{"StringOfQt", "[General]\ng=@String(a\\0\\x31)\n", "g", "a\0" "1"s},
        Lesefall{"GeneralOfAnotherName", "[%General]\nx=1\n", "General/x", "1"},
        Lesefall{"PercentKeyAndSection", "[Steuer%70ort]\n%70ort=7\n", "Steuerport/port", "7"},
        Lesefall{"SlashInAKeyOfGeneral", "[General]\nSteuerport\\port=7\n", "Steuerport/port",
                 "7"},
        Lesefall{"EmptyValue", "[General]\nsprache=\n", "sprache", ""},
        Lesefall{"Missing", "[General]\nCOM2=/dev/ttyUSB0\n", "COM1", nullopt},
        Lesefall{"ListIsNoText", "[General]\nCOM2=a, b\n", "COM2", nullopt},
        Lesefall{"InvalidOfQt", "[General]\nCOM2=@Invalid()\n", "COM2", nullopt},
        Lesefall{"RectOfQt", "[General]\nCOM2=@Rect(1 2 3 4)\n", "COM2", nullopt},
        Lesefall{"AtOfAnUnknownType", "[General]\nCOM2=@foo(x)\n", "COM2", "@foo(x)"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    VonHand, Lesen,
    ::testing::Values(
        Lesefall{"ByteOrderMark", "\xEF\xBB\xBF[General]\nsprache=en\n", "sprache", "en"},
        Lesefall{"ByteOrderMarkBeforeAKey", "\xEF\xBB\xBFsprache=en\n", "sprache", "en"},
        Lesefall{"Comments", "# meins\n; auch\n[General]\n  # eingerueckt=x\nsprache=en\n",
                 "sprache", "en"},
        Lesefall{"HashIsNoKey", "[General]\n#sprache=fr\n", "sprache", nullopt},
        Lesefall{"LineWithoutEquals", "[General]\nnur ein Satz\nsprache=en\n", "sprache", "en"},
        Lesefall{"SpacesAroundEquals", "[ Steuerport ]\n  port  =  4533  \n", "Steuerport/port",
                 "4533"},
        Lesefall{"CommentAfterTheValue", "[Steuerport]\nport=4533 ; meiner\n", "Steuerport/port",
                 "4533"},
        Lesefall{"BlankLinesAndTabs", "\n\n[General]\n\n\tsprache\t=\ten\t\n\n", "sprache", "en"},
        Lesefall{"KeysBeforeAnyHeader", "sprache=en\n[Steuerport]\nport=1\n", "sprache", "en"},
        Lesefall{"WindowsLineEnds", "[General]\r\nsprache=en\r\nCOM1=x\r\n", "sprache", "en"},
        Lesefall{"GeneralInSmallLetters", "[general]\nsprache=en\n", "sprache", "en"},
        Lesefall{"LastOfTwo", "[General]\nsprache=de\n[General]\nsprache=en\n", "sprache", "en"},
        Lesefall{"LineCarriedOn", "[General]\nCOM1=/dev/tty\\\nUSB0\n", "COM1", "/dev/ttyUSB0"}),
    [](const auto& info) { return std::string(info.param.name); });

// Nothing here may crash, hang or spill into the next key.
INSTANTIATE_TEST_SUITE_P(
    Feindlich, Lesen,
    ::testing::Values(
        Lesefall{"HeaderWithoutBracket", "[Steuerport\nport=1\n", "Steuerport/port", "1"},
        Lesefall{"BracketAlone", "[\nport=1\n", "port", "1"},
        Lesefall{"EqualsAlone", "=\n=x\nport=1\n", "port", "1"},
        Lesefall{"OpenQuoteEndsWithTheLine", "[General]\na=\"offen\nsprache=en\n", "sprache",
                 "en"},
        Lesefall{"QuoteInACommentLine", "# \"\n[General]\nsprache=en\n", "sprache", "en"},
        Lesefall{"QuoteInALineWithoutEquals", "[General]\nso \"nicht\nsprache=en\n", "sprache",
                 "en"},
        Lesefall{"BackslashAtTheEnd", "[General]\nsprache=en\\", "sprache", "en"},
        Lesefall{"HexWithoutDigits", "[General]\nsprache=\\x\n", "sprache", ""},
        Lesefall{"HexTooLong", "[General]\nsprache=\\x1234567z\n", "sprache",
                 "\xE4\x95\xA7" "z"},
        Lesefall{"PercentAtTheEnd", "[General]\nspr%\n%=1\nsprache%=2\n", "sprache%", "2"},
        Lesefall{"ShortPercentU", "[General]\n%U12=1\n", "%U12", "1"},
        Lesefall{"NulBytes", "[General]\n\0\0=\0\nsprache=e\0n\n"s, "sprache", "e\0n"s},
        Lesefall{"OldMacLineEnds", "[General]\rsprache=en\rport=1\r", "sprache", "en"},
        Lesefall{"OnlyAMark", "\xEF\xBB\xBF", "sprache", nullopt},
        Lesefall{"Empty", "", "sprache", nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// What QSettings (IniFormat) writes for each of these, taken from files it
// wrote; read back unchanged.
TEST(IniTextWerte, WrittenAsQSettingsWritesThemAndReadBack) {
  const struct {
    std::string wert;
    std::string geschrieben;
  } faelle[] = {
      {"/dev/ttyUSB0", "/dev/ttyUSB0"},
      {"", ""},
      {"x;y", "\"x;y\""},
      {"a=b", "\"a=b\""},
      {"a,b", "\"a,b\""},
      {" lead", "\" lead\""},
      {"trail ", "\"trail \""},
      {"@at", "@@at"},
      {"quo\"te\\back", "quo\\\"te\\\\back"},
      {"\xC3\x84, \"b\"; c=d#1", "\"\xC3\x84, \\\"b\\\"; c=d#1\""},
      {"tab\there\x01" "1f", "tab\\there\\x1\\x31\\x66"},
      {"\a\b\f\n\r\v\x1f" "g", "\\a\\b\\f\\n\\r\\v\\x1fg"},
      {"x\x7fy", "x\x7fy"},
      {"# kein Kommentar", "# kein Kommentar"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.geschrieben);
    IniText ini;
    ini.setzen("COM1", f.wert);
    EXPECT_EQ(ini.text(), neueZeilen("[General]\nCOM1=" + f.geschrieben + "\n"));
    EXPECT_EQ(ini.wert("COM1"), f.wert);
  }
}

struct Aenderung {
  const char* schluessel;
  std::optional<std::string> wert;  // nothing: entfernen
};

struct Aenderungsfall {
  const char* name;
  std::string vorher;
  std::vector<Aenderung> aenderungen;
  std::string nachher;
  friend void PrintTo(const Aenderungsfall& f, std::ostream* os) { *os << f.name; }
};

class Aendern : public ::testing::TestWithParam<Aenderungsfall> {};

TEST_P(Aendern, ChangesOnlyTheKeysSet) {
  IniText ini(GetParam().vorher);
  for (const Aenderung& a : GetParam().aenderungen) {
    if (a.wert) {
      ini.setzen(a.schluessel, *a.wert);
    } else {
      ini.entfernen(a.schluessel);
    }
  }
  // A new file ends its lines as the system's; a file read keeps its own.
  EXPECT_EQ(ini.text(),
            GetParam().vorher.empty() ? neueZeilen(GetParam().nachher) : std::string(GetParam().nachher));
  for (const Aenderung& a : GetParam().aenderungen) EXPECT_EQ(ini.wert(a.schluessel), a.wert);
}

const std::vector<Aenderung> kVorlieben = {{"sprache", "en"},
                                           {"Steuerport/adresse", "127.0.0.1"},
                                           {"Steuerport/an", "true"},
                                           {"Steuerport/port", "4533"}};

INSTANTIATE_TEST_SUITE_P(
    Faelle, Aendern,
    ::testing::Values(
        // What QSettings writes for the same keys, byte for byte.
        Aenderungsfall{"NewFileAsQSettingsWritesIt", "", kVorlieben,
                       "[General]\nsprache=en\n\n[Steuerport]\nadresse=127.0.0.1\nan=true\n"
                       "port=4533\n"},
        Aenderungsfall{"NewFileInAnotherOrder", "",
                       {{"Steuerport/port", "4533"},
                        {"Steuerport/an", "true"},
                        {"sprache", "en"},
                        {"Steuerport/adresse", "127.0.0.1"}},
                       "[General]\nsprache=en\n\n[Steuerport]\nadresse=127.0.0.1\nan=true\n"
                       "port=4533\n"},
        Aenderungsfall{"QSettingsFileValuesInPlace",
                       "[General]\nsprache=de\n\n[Steuerport]\nadresse=0.0.0.0\nan=false\n"
                       "port=4532\n",
                       kVorlieben,
                       "[General]\nsprache=en\n\n[Steuerport]\nadresse=127.0.0.1\nan=true\n"
                       "port=4533\n"},
        Aenderungsfall{"NewKeysInTheirPlaceBetweenOthers",
                       "[General]\nCOM1=/dev/ttyS3\nCOM4=x\n\n[Fremd]\nwert=1\n\n[Zeta]\nk=1\n",
                       {{"COM2", "/dev/ttyUSB0"}, {"Steuerport/an", "true"}},
                       "[General]\nCOM1=/dev/ttyS3\nCOM2=/dev/ttyUSB0\nCOM4=x\n\n[Fremd]\nwert=1\n"
                       "\n[Steuerport]\nan=true\n\n[Zeta]\nk=1\n"},
        Aenderungsfall{"GeneralFirst", "[Steuerport]\nport=1\n", {{"sprache", "en"}},
                       "[General]\nsprache=en\n\n[Steuerport]\nport=1\n"},
        // A file a person edited keeps all of it.
        Aenderungsfall{"EditedFileKeepsItsLines",
                       "\xEF\xBB\xBF# mein vfo\n[General]\nnur ein Satz\nsprache = de ; deutsch\n"
                       "\n; Fremdes\n[Fremd]\nwert=1\n",
                       kVorlieben,
                       "\xEF\xBB\xBF# mein vfo\n[General]\nnur ein Satz\nsprache = en ; deutsch\n"
                       "\n; Fremdes\n[Fremd]\nwert=1\n\n[Steuerport]\nadresse=127.0.0.1\n"
                       "an=true\nport=4533\n"},
        Aenderungsfall{"CommentAboveAHeaderStaysWithIt",
                       "[General]\nsprache=de\n# zum Schluss\n[Zeta]\nk=1\n",
                       {{"Steuerport/port", "1"}},
                       "[General]\nsprache=de\n\n[Steuerport]\nport=1\n\n# zum Schluss\n[Zeta]\n"
                       "k=1\n"},
        Aenderungsfall{"KeysBeforeAnyHeaderAreGeneral", "# Kopf\nCOM1=a\n[Fremd]\nw=1\n",
                       {{"COM2", "b"}}, "# Kopf\nCOM1=a\nCOM2=b\n[Fremd]\nw=1\n"},
        Aenderungsfall{"OnlyCommentsBeforeTheFirstHeader", "# Kopf\n\n[Fremd]\nw=1\n",
                       {{"COM2", "b"}}, "# Kopf\n\n[General]\nCOM2=b\n\n[Fremd]\nw=1\n"},
        Aenderungsfall{"WindowsLineEndsForNewLines", "[General]\r\nCOM1=a\r\n",
                       {{"COM2", "b"}, {"Steuerport/an", "true"}},
                       "[General]\r\nCOM1=a\r\nCOM2=b\r\n\r\n[Steuerport]\r\nan=true\r\n"},
        Aenderungsfall{"LastLineWithoutABreak", "[General]\nCOM1=a", {{"COM2", "b"}},
                       "[General]\nCOM1=a\nCOM2=b\n"},
        Aenderungsfall{"LastLineCarriedOn", "[General]\nCOM1=a\\\n", {{"COM2", "b"}},
                       "[General]\nCOM1=a\\\n\nCOM2=b\n"},
        Aenderungsfall{"CopiesGo", "[General]\nsprache=de\nCOM1=a\n[General]\nsprache=fr\n",
                       {{"sprache", "en"}}, "[General]\nCOM1=a\n[General]\nsprache=en\n"},
        Aenderungsfall{"QuotedValueWithComment", "[General]\nCOM1=\"a;b\" ; alt\n",
                       {{"COM1", "c,d"}}, "[General]\nCOM1=\"c,d\" ; alt\n"},
        Aenderungsfall{"EmptyValueFilled", "[General]\nCOM1=\nCOM2=x\n", {{"COM1", "a"}},
                       "[General]\nCOM1=a\nCOM2=x\n"},
        Aenderungsfall{"Removed", "[General]\nCOM1=a\nsprache=de\nCOM3=c\n\n[S]\nk=1\n",
                       {{"sprache", nullopt}}, "[General]\nCOM1=a\nCOM3=c\n\n[S]\nk=1\n"},
        Aenderungsfall{"RemovedWhenMissing", "# nichts\n", {{"sprache", nullopt}}, "# nichts\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
