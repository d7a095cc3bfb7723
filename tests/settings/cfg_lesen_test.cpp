// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/cfg_lesen.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "settings/cfg_tabelle.h"
#include "settings/ea_fehler.h"
#include "testordner.h"

namespace {

using Werte = std::array<std::int32_t, 19>;

// What every line falls back to when it gives no value.
constexpr Werte kFallbacks = {14000000, 35000000, 100000000, 9000000, 1800000,
                              3500000,  7000000,  10100000,  14000000, 18068000,
                              21000000, 24890000, 28000000,  1,        1,
                              1,        1,        1,         1};

// A file whose every line differs from its fallback.
constexpr Werte kWerte = {7050000,  30000000, 125000000, 10700000, 1810000,
                          3510000,  7010000,  10110000,  14010000, 18070000,
                          21010000, 24900000, 28010000,  0,        255,
                          3,        5,        2,         3};

std::string zeilen(const Werte& werte, std::size_t von, std::size_t bis,
                   const std::string& ende = "\r\n") {
  std::string text;
  for (std::size_t i = von; i < bis; ++i) {
    text += kCfgZeilen[i].schluessel + std::to_string(werte[i]) + ende;
  }
  return text;
}

std::string datei(const std::string& ende = "\r\n") { return zeilen(kWerte, 0, 19, ende); }

// Reads the 19 lines the way start-up does.
Werte einlesen(const std::string& inhalt) {
  Testordner ordner;
  dateiSchreiben(ordner.cfg(), inhalt);
  TextDatei cfg;
  cfg.zuweisen(ordner.cfg().string());
  EXPECT_EQ(cfg.oeffnenLesen(), 0);
  Werte werte{};
  for (std::size_t i = 0; i < werte.size(); ++i) {
    read_cfg_line(cfg, werte[i], kCfgZeilen[i].fallback);
  }
  return werte;
}

Werte mit(Werte werte, std::size_t ab, const Werte& rest) {
  for (std::size_t i = ab; i < werte.size(); ++i) werte[i] = rest[i];
  return werte;
}

TEST(ReadCfgLine, WholeFiles) {
  Werte getauscht = kWerte;
  std::swap(getauscht[1], getauscht[2]);

  const struct {
    const char* name;
    std::string inhalt;
    Werte erwartet;
  } faelle[] = {
      {"as written", datei(), kWerte},
      {"empty file", "", kFallbacks},
      {"CR line ends", datei("\r"), kWerte},
      {"LF line ends make one long line", datei("\n"), kFallbacks},
      {"Ctrl-Z after line 10", zeilen(kWerte, 0, 10) + "\x1a" + zeilen(kWerte, 10, 19),
       mit(kWerte, 10, kFallbacks)},
      {"only 5 lines", zeilen(kWerte, 0, 5), mit(kWerte, 5, kFallbacks)},
      {"lines 2 and 3 exchanged",
       zeilen(kWerte, 0, 1) + zeilen(kWerte, 2, 3) + zeilen(kWerte, 1, 2) +
           zeilen(kWerte, 3, 19),
       getauscht},
      {"a 20th line", datei() + "Datenrate        =2\r\n", kWerte},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(einlesen(f.inhalt), f.erwartet) << f.name;
  }
}

TEST(ReadCfgLine, ValueText) {
  const std::int32_t fallback = kFallbacks[0];
  const struct {
    std::string zeile;
    std::int32_t erwartet;
  } faelle[] = {
      {"Startfrequenz = 7000000", 7000000},
      {"Startfrequenz = 7000000 ", fallback},
      {"7000000", 7000000},
      {"Startfrequenz    7000000", fallback},  // no "=": parsed whole
      {"Frequenz 40m     =7000000", 7000000},   // the key is not looked at
      {"a=b=7000000", fallback},
      {"==7000000", fallback},
      {"=", fallback},
      {"", fallback},
      {"x=$6ACFC0", 7000000},
      {"x=x6ACFC0", 7000000},
      {"x=0X10", 16},
      {"x=$FFFFFFFF", -1},
      {"x=-2147483648", -2147483647 - 1},
      {"x=2147483647", 2147483647},
      {"x=-0x10", fallback},
      {"x=1.800.000", fallback},
      {"x=2147483648", fallback},
      {"x=+", fallback},
      {"x=\t5", fallback},
  };
  for (const auto& f : faelle) {
    const Werte gelesen = einlesen(f.zeile + "\r\n" + zeilen(kWerte, 1, 19));
    EXPECT_EQ(gelesen[0], f.erwartet) << "'" << f.zeile << "'";
    EXPECT_EQ(gelesen[1], kWerte[1]) << "'" << f.zeile << "'";
  }
}

TEST(ReadCfgLine, FailedReadLeavesTheTargetAlone) {
  TextDatei cfg;
  cfg.zuweisen("/proc/self/mem");  // every read fails with EIO
  ASSERT_EQ(cfg.oeffnenLesen(), 0);
  std::int32_t ziel = 4711;
  EXPECT_THROW(read_cfg_line(cfg, ziel, 1), EAFehler);
  EXPECT_EQ(ziel, 4711);
}

}  // namespace
