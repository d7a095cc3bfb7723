#include "settings/text_datei.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "settings/ea_fehler.h"
#include "testordner.h"

namespace {

// Opens inhalt as "vfo.cfg" and reads zeilen lines from it.
std::vector<std::string> zeilenLesen(const std::string& inhalt, std::size_t zeilen) {
  Testordner ordner;
  dateiSchreiben(ordner.cfg(), inhalt);
  TextDatei datei;
  datei.zuweisen(ordner.cfg().string());
  EXPECT_EQ(datei.oeffnenLesen(), 0);
  std::vector<std::string> gelesen;
  for (std::size_t i = 0; i < zeilen; ++i) gelesen.push_back(datei.zeileLesen());
  return gelesen;
}

TEST(TextDatei, OpenReportsWhetherThereIsAFileToRead) {
  Testordner ordner;
  TextDatei datei;
  datei.zuweisen(ordner.cfg().string());
  EXPECT_EQ(datei.oeffnenLesen(), 2) << "missing";

  std::filesystem::create_directory(ordner.cfg());
  EXPECT_NE(datei.oeffnenLesen(), 0) << "a folder of that name";

  std::filesystem::remove(ordner.cfg());
  dateiSchreiben(ordner.cfg(), "");
  EXPECT_EQ(datei.oeffnenLesen(), 0) << "an empty file is a file";
}

TEST(TextDatei, LineEndsAndEndOfFile) {
  const struct {
    const char* name;
    std::string inhalt;
    std::vector<std::string> zeilen;  // then only empty lines follow
  } faelle[] = {
      {"CR LF", "a\r\nb\r\n", {"a", "b"}},
      {"CR alone", "a\rb\r", {"a", "b"}},
      {"LF alone is a character", "a\nb\r\nc\n", {"a\nb", "c\n"}},
      {"LF then CR", "a\n\rb", {"a\n", "b"}},
      {"CR CR LF", "a\r\r\nb", {"a", "", "b"}},
      {"empty lines", "\r\n\r\nx", {"", "", "x"}},
      {"no line end at the end", "abc", {"abc"}},
      {"Ctrl-Z ends the file", std::string("a\r\n\x1a" "b\r\n"), {"a"}},
      {"Ctrl-Z inside a line", std::string("ab\x1a" "cd\r\nef"), {"ab"}},
      {"Ctrl-Z first", std::string("\x1a" "a\r\n"), {}},
      {"other control bytes are kept", std::string("\t\x01\x7f\xff\r\n"),
       {std::string("\t\x01\x7f\xff")}},
      {"empty file", "", {}},
  };
  for (const auto& f : faelle) {
    std::vector<std::string> erwartet = f.zeilen;
    erwartet.resize(f.zeilen.size() + 3);  // reading on past the end is no error
    EXPECT_EQ(zeilenLesen(f.inhalt, erwartet.size()), erwartet) << f.name;
  }
}

// Long lines, and line ends and Ctrl-Z wherever a read of the file happens
// to stop.
TEST(TextDatei, LinesOfAnyLength) {
  for (const std::size_t laenge : {4095u, 4096u, 4097u, 8191u, 100000u}) {
    const std::string lang(laenge, 'x');
    EXPECT_EQ(zeilenLesen(lang + "\r\ny\r\n", 3),
              (std::vector<std::string>{lang, "y", ""}))
        << laenge;
    EXPECT_EQ(zeilenLesen(lang + "\x1a" "y\r\n", 2), (std::vector<std::string>{lang, ""}))
        << laenge;
  }
}

TEST(TextDatei, ReopeningStartsAtTheFirstLineAgain) {
  Testordner ordner;
  dateiSchreiben(ordner.cfg(), "1\r\n2\r\n");
  TextDatei datei;
  datei.zuweisen(ordner.cfg().string());
  ASSERT_EQ(datei.oeffnenLesen(), 0);
  EXPECT_EQ(datei.zeileLesen(), "1");
  ASSERT_EQ(datei.oeffnenLesen(), 0);
  EXPECT_EQ(datei.zeileLesen(), "1");
  EXPECT_EQ(datei.zeileLesen(), "2");
}

// Reading /proc/self/mem from offset 0 fails with EIO, a read error that is
// not the end of the file. EIO is 5 on Linux, the code of "access denied",
// and must not be reported as that.
TEST(TextDatei, FailedReadRaisesTheIOError) {
  TextDatei datei;
  datei.zuweisen("/proc/self/mem");
  ASSERT_EQ(datei.oeffnenLesen(), 0);
  try {
    datei.zeileLesen();
    FAIL() << "no error";
  } catch (const EAFehler& e) {
    EXPECT_STREQ(e.what(), "E/A-Fehler 5");
  }
}

}  // namespace
