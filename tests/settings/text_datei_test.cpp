// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/text_datei.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "settings/ea_fehler.h"
#include "testordner.h"

namespace {

using Zeilen = std::vector<std::optional<std::string>>;

// Opens inhalt as "vfo.cfg" and reads zeilen lines from it; grund gets why
// the file counts as not read, if it does.
Zeilen zeilenLesen(const std::string& inhalt, std::size_t zeilen, std::string* grund = nullptr) {
  Testordner ordner;
  dateiSchreiben(ordner.cfg(), inhalt);
  TextDatei datei;
  datei.zuweisen(ordner.cfg().string());
  EXPECT_EQ(datei.oeffnenLesen(), 0);
  Zeilen gelesen;
  for (std::size_t i = 0; i < zeilen; ++i) gelesen.push_back(datei.zeileLesen());
  if (grund != nullptr) *grund = datei.nichtGelesen().in(Sprache::deutsch);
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

// What is not a regular file is not read, and opening it neither waits (a
// FIFO without a writer) nor opens a device. It counts as a file that is
// there but cannot be read, not as a missing one.
TEST(TextDatei, WhatIsNoRegularFileIsNotOpened) {
  Testordner ordner;
  const std::filesystem::path p = ordner.pfad();
  ASSERT_EQ(::mkfifo((p / "fifo").c_str(), 0644), 0) << std::strerror(errno);
  ASSERT_EQ(::mknod((p / "null").c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0)
      << std::strerror(errno);
  const int sockel = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un adresse{};
  adresse.sun_family = AF_UNIX;
  std::strncpy(adresse.sun_path, (p / "sockel").c_str(), sizeof adresse.sun_path - 1);
  ASSERT_EQ(::bind(sockel, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse), 0);
  std::filesystem::create_directory(p / "ordner");
  std::filesystem::create_symlink("/dev/zero", p / "zero");
  std::filesystem::create_symlink("fifo", p / "fifo-link");

  for (const char* name : {"fifo", "null", "sockel", "ordner", "zero", "fifo-link"}) {
    TextDatei datei;
    datei.zuweisen((p / name).string());
    EXPECT_EQ(datei.oeffnenLesen(), 5) << name;
    EXPECT_EQ(datei.nichtGelesen().in(Sprache::deutsch), "Dateizugriff verweigert") << name;
  }
  ::close(sockel);
  EXPECT_EQ(offeneDateienIn(p), std::vector<std::string>{});

  TextDatei fehlt;
  fehlt.zuweisen((p / "fehlt").string());
  EXPECT_EQ(fehlt.oeffnenLesen(), 2);
  EXPECT_TRUE(fehlt.nichtGelesen().leer()) << "a missing file is simply not there";
}

TEST(TextDatei, LineEndsAndEndOfFile) {
  const struct {
    const char* name;
    std::string inhalt;
    Zeilen zeilen;  // then only empty lines follow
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
    Zeilen erwartet = f.zeilen;
    erwartet.resize(f.zeilen.size() + 3, "");  // reading on past the end is no error
    EXPECT_EQ(zeilenLesen(f.inhalt, erwartet.size()), erwartet) << f.name;
  }
}

// Long lines, and line ends and Ctrl-Z wherever a read of the file happens
// to stop. A line over the bound gives nothing and is not kept; the lines
// after it are read as usual, but the file counts as not read.
TEST(TextDatei, LinesOfAnyLengthUpToTheBound) {
  const std::size_t grenze = TextDatei::kZeilenGrenze;
  for (const std::size_t laenge : {std::size_t{4095}, std::size_t{4096}, std::size_t{4097},
                                   std::size_t{8191}, grenze, grenze + 1, std::size_t{100000}}) {
    const std::string lang(laenge, 'x');
    const bool passt = laenge <= grenze;
    const std::optional<std::string> erste =
        passt ? std::optional<std::string>(lang) : std::nullopt;
    std::string grund;
    EXPECT_EQ(zeilenLesen(lang + "\r\ny\r\n", 3, &grund), (Zeilen{erste, "y", ""})) << laenge;
    EXPECT_EQ(grund, passt ? "" : "Zeile länger als 64 KiB") << laenge;
    EXPECT_EQ(zeilenLesen(lang + "\x1a" "y\r\n", 2), (Zeilen{erste, ""})) << laenge;
  }
}

// Nothing beyond the first kDateiGrenze bytes is read. The line the bound
// cuts and every line after it give nothing; a file that ends at the bound,
// or whose Ctrl-Z stands there, is read whole.
TEST(TextDatei, NothingBeyondTheFileBoundIsRead) {
  // 1024 lines of 1022 characters and CR LF fill the bound exactly.
  const std::size_t grenze = TextDatei::kDateiGrenze;
  Zeilen zeilen;
  std::string voll;
  for (std::size_t i = 0; voll.size() < grenze; ++i) {
    zeilen.emplace_back(std::string(1022, static_cast<char>('a' + i % 26)));
    voll += *zeilen.back() + "\r\n";
  }
  ASSERT_EQ(voll.size(), grenze);
  const auto mit = [&zeilen](std::size_t ganz, Zeilen rest) {
    Zeilen z(zeilen.begin(), zeilen.begin() + static_cast<std::ptrdiff_t>(ganz));
    z.insert(z.end(), rest.begin(), rest.end());
    return z;
  };
  const std::size_t n = zeilen.size();
  const std::string zuGross = "Datei größer als 1 MiB";
  const struct {
    const char* name;
    std::string inhalt;
    Zeilen erwartet;
    std::string grund;
  } faelle[] = {
      {"ends at the bound", voll, mit(n, {"", ""}), ""},
      {"Ctrl-Z right after the bound", voll + "\x1a" "z\r\n", mit(n, {"", ""}), ""},
      {"one byte beyond", voll + "z", mit(n, {std::nullopt, std::nullopt}), zuGross},
      {"CR at the bound, its LF beyond", voll.substr(0, grenze - 2) + "x\r\n",
       mit(n - 1, {*zeilen.back() + "x", std::nullopt}), zuGross},
      {"a line cut by the bound", voll.substr(0, grenze - 512) + std::string(2000, 'c') + "\r\n",
       mit(n - 1, {std::nullopt, std::nullopt}), zuGross},
  };
  for (const auto& f : faelle) {
    std::string grund;
    EXPECT_EQ(zeilenLesen(f.inhalt, f.erwartet.size(), &grund), f.erwartet) << f.name;
    EXPECT_EQ(grund, f.grund) << f.name;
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
  EXPECT_EQ(datei.nichtGelesen().in(Sprache::deutsch), "E/A-Fehler 5");
}

}  // namespace
